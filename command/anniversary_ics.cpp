// tavoli ics --anniversary NAME:MONTH:DAY[:leap] ... --anniversaries FILE ... [--rscale]
//   [--next-day] [--ordinary-month] [--from YEAR] [--to YEAR] [--feeds LIST] [-o FILE]
#include <ctime>
#include <ostream>

#include "command/locale_output.h"
#include "command/anniversary_support.h"
#include "command/ics_options.h"
#include "system/file_writer.h"

namespace tavoli::command {
namespace {

// The entries of --anniversary and of the files of --anniversaries, in the order given; none
// after the failure, with status set.
std::optional<std::vector<NamedAnniversary>> EntriesOf(const ParsedArguments& args, const Subcommand& command,
                                                       int& status) {
  const AnniversaryRule rule = RuleOf(args);
  std::vector<NamedAnniversary> list;
  if (const auto given = args.lists.find("--anniversary"); given != args.lists.end()) {
    for (const std::string& entry : given->second) {
      const Result<NamedAnniversary> parsed = ParseNamedAnniversary(entry, rule);
      if (parsed) {
        list.push_back(*parsed);
        continue;
      }
      const std::string problem = "--anniversary '" + entry + "': " + std::string(parsed.text());
      status = parsed.refusal() == Refusal::LunarDateMissing ? command.Refuse(problem) : command.BadUsage(problem);
      return std::nullopt;
    }
  }
  if (const auto files = args.lists.find("--anniversaries"); files != args.lists.end()) {
    for (const std::string& file : files->second) {
      const auto read = ReadAnniversaryFile(file, rule, command, status);
      if (!read) return std::nullopt;
      list.insert(list.end(), read->begin(), read->end());
    }
  }
  return list;
}

// To standard output for "-", else through the safe file writer: "" when written.
std::string WriteText(const std::string& file, const std::string& text, std::ostream& out) {
  if (file == "-") {
    KeepUtf8(out);  // iCalendar is UTF-8 wherever it goes
    out << text;  // a failure of standard output is told by main
    return {};
  }
  return WriteUtf8Text(file, text).Message();
}

}  // namespace

bool AsksForAnniversaries(const ParsedArguments& args) {
  for (const std::string& flag : AnniversaryIcsFlags) {
    if (args.has(flag)) return true;
  }
  for (const std::string& option : AnniversaryIcsOptions) {
    if (args.values.count(option)) return true;
  }
  return false;
}

int RunAnniversaryIcs(const ParsedArguments& args, const Subcommand& command) {
  if (!args.values.count("--anniversary") && !args.values.count("--anniversaries")) {
    return command.BadUsage("需要 --anniversary 或 --anniversaries");
  }
  const bool rscale = args.has("--rscale");
  if (rscale && args.values.count("--feeds")) return command.BadUsage("--rscale 不可與 --feeds 同時使用");
  if (rscale && args.values.count("--to")) return command.BadUsage("--rscale 的重複規則沒有 --to");
  if (args.has("--month-starts") && !args.values.count("--feeds")) {
    return command.BadUsage("--month-starts 需要有 lunar 的 --feeds");
  }
  std::optional<ICalendarFeeds> feeds;
  if (args.values.count("--feeds")) {
    feeds.emplace();
    feeds->monthStartsOnly = args.has("--month-starts");
    const std::string unknown = ChooseFeeds(args.values.at("--feeds"), *feeds);
    if (!unknown.empty()) return command.BadUsage("不明的日曆內容 " + unknown + " (可用 lunar, terms, phases, holidays)");
  }
  const std::string file = args.values.count("-o") ? args.values.at("-o") : "-";
  if (file.empty()) return command.BadUsage("-o 的檔名是空的");
  int status = Success;
  const std::optional<YearWindow> window =
      WindowOf(args, command, FirstICalendarYear, LastICalendarYear, CalendarFileRangeRefusal(), status);
  if (!window) return status;
  // Every entry is read before anything is written.
  const std::optional<std::vector<NamedAnniversary>> entries = EntriesOf(args, command, status);
  if (!entries) return status;
  const Calendar calendar;
  const std::chrono::sys_seconds stamp{std::chrono::seconds{std::time(nullptr)}};
  const Result<std::string> text =
      rscale ? AnniversaryRscaleICalendar(calendar, *entries, window->first, stamp)
             : AnniversaryICalendar(calendar, *entries, window->first, window->last, stamp, feeds);
  if (!text) return command.Refuse(std::string(text.text()));
  const std::string failure = WriteText(file, *text, command.out());
  return failure.empty() ? Success : command.Refuse(failure);
}

}  // namespace tavoli::command
