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

// The entries of --anniversary and of the files of --anniversaries, in the order given.
Checked<std::vector<NamedAnniversary>> EntriesOf(const ParsedArguments& args) {
  const AnniversaryRule rule = RuleOf(args);
  std::vector<NamedAnniversary> list;
  if (const auto given = args.lists.find("--anniversary"); given != args.lists.end()) {
    for (const std::string& entry : given->second) {
      const Result<NamedAnniversary> parsed = ParseNamedAnniversary(entry, rule);
      if (parsed) {
        list.push_back(*parsed);
        continue;
      }
      // A date that does not exist is refused; an entry not written as one is the words' fault.
      const CommandFailure failure = RefusalOf("--anniversary '" + entry + "'", parsed.refusal());
      if (parsed.refusal() == Refusal::LunarDateMissing) return failure;
      return UsageFailure(failure.message);
    }
  }
  if (const auto files = args.lists.find("--anniversaries"); files != args.lists.end()) {
    for (const std::string& file : files->second) {
      const Checked<std::vector<NamedAnniversary>> read = ReadAnniversaryFile(file, rule);
      if (!read) return read.failure();
      list.insert(list.end(), read->begin(), read->end());
    }
  }
  return list;
}

// To standard output for "-", else through the safe file writer.
Outcome<> WriteText(const std::string& file, const std::string& text, std::ostream& out) {
  if (file == "-") {
    KeepUtf8(out);  // iCalendar is UTF-8 wherever it goes
    out << text;  // a failure of standard output is told by main
    return {};
  }
  return OutcomeOf(WriteUtf8Text(file, text));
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

Checked<> WriteAnniversaryIcs(const ParsedArguments& args, std::ostream& out) {
  if (!args.values.count("--anniversary") && !args.values.count("--anniversaries")) {
    return UsageFailure("需要 --anniversary 或 --anniversaries");
  }
  const bool rscale = args.has("--rscale");
  if (rscale && args.values.count("--feeds")) return UsageFailure("--rscale 不可與 --feeds 同時使用");
  if (rscale && args.values.count("--to")) return UsageFailure("--rscale 的重複規則沒有 --to");
  if (args.has("--month-starts") && !args.values.count("--feeds")) {
    return UsageFailure("--month-starts 需要有 lunar 的 --feeds");
  }
  std::optional<ICalendarFeeds> feeds;
  if (args.values.count("--feeds")) {
    const Checked<ICalendarFeeds> chosen = ChooseFeeds(args.values.at("--feeds"), args.has("--month-starts"));
    if (!chosen) return chosen.failure();
    feeds = *chosen;
  }
  const std::string file = args.values.count("-o") ? args.values.at("-o") : "-";
  if (file.empty()) return UsageFailure("-o 的檔名是空的");
  const Checked<YearWindow> window = WindowOf(args, {FirstICalendarYear, LastICalendarYear, &ICalendarYear});
  if (!window) return window.failure();
  // Every entry is read before anything is written.
  const Checked<std::vector<NamedAnniversary>> entries = EntriesOf(args);
  if (!entries) return entries.failure();
  const Calendar calendar;
  const std::chrono::sys_seconds stamp{std::chrono::seconds{std::time(nullptr)}};
  const Result<std::string> text =
      rscale ? AnniversaryRscaleICalendar(calendar, *entries, window->first, stamp)
             : AnniversaryICalendar(calendar, *entries, window->first, window->last, stamp, feeds);
  if (!text) return RefusalFailure(std::string(text.text()));
  const Outcome<> written = WriteText(file, *text, out);
  if (!written) return RefusalFailure(written.failure().message);
  return {};
}

}  // namespace tavoli::command
