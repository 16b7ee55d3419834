// tavoli ics --from YEAR [--to YEAR] [--feeds lunar,terms,phases,holidays] [--month-starts] [-o FILE]
#include <ctime>
#include <sstream>

#include "command/fact_format.h"
#include "command/ics_options.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {
std::string ChooseFeeds(const std::string& list, ICalendarFeeds& feeds) {
  feeds = {false, false, false, false, feeds.monthStartsOnly};
  std::stringstream names(list);
  std::string name;
  bool any = false;
  while (std::getline(names, name, ',')) {
    if (name.empty()) continue;
    if (name == "lunar") feeds.lunarDays = true;
    else if (name == "terms") feeds.terms = true;
    else if (name == "phases") feeds.phases = true;
    else if (name == "holidays") feeds.holidays = true;
    else return "'" + name + "'";
    any = true;
  }
  return any ? "" : "''";
}

int RunIcs(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("ics", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  AcceptedArguments accepted{{"--month-starts"}, {"--from", "--to", "--feeds", "-o"}, {{"--output", "-o"}}};
  accepted.flags.insert(AnniversaryIcsFlags.begin(), AnniversaryIcsFlags.end());
  accepted.valueOptions.insert(AnniversaryIcsOptions.begin(), AnniversaryIcsOptions.end());
  const ParsedArguments args = ParseArguments(words, accepted);
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (!args.positional.empty()) return command.BadUsage("多餘的參數 '" + args.positional[0] + "'");
  if (AsksForAnniversaries(args)) return RunAnniversaryIcs(args, command);
  if (!args.values.count("--from")) return command.BadUsage("需要 --from YEAR");
  int status = Success;
  const std::optional<int> from = command.Number(args.values.at("--from"), "年份", status);
  if (!from) return status;
  std::optional<int> to = from;
  if (args.values.count("--to")) to = command.Number(args.values.at("--to"), "年份", status);
  if (!to) return status;
  for (const int year : {*from, *to}) {
    if (!CalendarFileHolds(year)) return command.Refuse(std::to_string(year) + ": " + CalendarFileRangeRefusal());
  }
  if (*to < *from) return command.BadUsage("--to 的年份早於 --from 的年份");
  ICalendarFeeds feeds;
  feeds.monthStartsOnly = args.has("--month-starts");
  if (args.values.count("--feeds")) {
    const std::string unknown = ChooseFeeds(args.values.at("--feeds"), feeds);
    if (!unknown.empty()) return command.BadUsage("不明的日曆內容 " + unknown + " (可用 lunar, terms, phases, holidays)");
  }
  const std::string file = args.values.count("-o") ? args.values.at("-o") : "-";
  if (file.empty()) return command.BadUsage("-o 的檔名是空的");
  // A failure of standard output is told by main.
  KeepUtf8(out);  // iCalendar is UTF-8 wherever it goes
  const std::string failure = WriteCalendarFile(*from, *to, feeds, std::time(nullptr), file, out);
  return failure.empty() ? Success : command.Refuse(failure);
}

}  // namespace tavoli::command
