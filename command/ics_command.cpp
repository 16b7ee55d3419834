// tavoli ics --from YEAR [--to YEAR] [--feeds lunar,terms,phases,holidays] [--month-starts] [-o FILE]
#include <ctime>

#include "command/fact_format.h"
#include "command/ics_options.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {
namespace {

// Turns the words into a calendar file, or returns the first failure met. Each check returns
// before any output is begun, so a bad option or year leaves the destination untouched.
Checked<> CalendarFile(const Words& words, const Subcommand& command) {
  if (Subcommand::AsksHelp(words)) return command.Help();
  // The last list maps the long spelling to the short one, so the code below looks up "-o" alone.
  AcceptedArguments accepted{{"--month-starts"}, {"--from", "--to", "--feeds", "-o"}, {{"--output", "-o"}}};
  accepted.flags.insert(AnniversaryIcsFlags.begin(), AnniversaryIcsFlags.end());
  accepted.valueOptions.insert(AnniversaryIcsOptions.begin(), AnniversaryIcsOptions.end());
  const Checked<ParsedArguments> parsed = ParseArguments(words, accepted);
  if (!parsed) return parsed.failure();
  const ParsedArguments& args = *parsed;
  if (!args.positional.empty()) return UsageFailure("多餘的參數 '" + args.positional[0] + "'");
  // This has to come before the check for --from, because a file of anniversaries can do without
  // that option.
  if (AsksForAnniversaries(args)) return WriteAnniversaryIcs(args, command.out());
  if (!args.values.count("--from")) return UsageFailure("需要 --from YEAR");
  const Checked<int> from = ReadNumber(args.values.at("--from"), "年份");
  if (!from) return from.failure();
  // Without --to the file covers one year: --from 2027 alone gives 2027 to 2027.
  Checked<int> to = from;
  if (args.values.count("--to")) to = ReadNumber(args.values.at("--to"), "年份");
  if (!to) return to.failure();
  // Both ends are checked before they are compared, so a year the calendar cannot hold is refused
  // by its own number rather than reported as a wrong order.
  for (const int year : {*from, *to}) {
    if (const Result<int> held = ICalendarYear(year); !held) return RefusalOf(std::to_string(year), held.refusal());
  }
  if (*to < *from) return UsageFailure("--to 的年份早於 --from 的年份");
  ICalendarFeeds feeds;
  feeds.monthStartsOnly = args.has("--month-starts");
  if (args.values.count("--feeds")) {
    // ChooseFeeds starts from a fresh set with every feed off, so the month-starts setting is
    // passed in; otherwise the assignment below would lose it.
    const Checked<ICalendarFeeds> chosen = ChooseFeeds(args.values.at("--feeds"), feeds.monthStartsOnly);
    if (!chosen) return chosen.failure();
    feeds = *chosen;
  }
  const std::string file = args.values.count("-o") ? args.values.at("-o") : "-";
  // An empty name can only come from the user, as a missing -o has already become "-".
  if (file.empty()) return UsageFailure("-o 的檔名是空的");
  // A failure of standard output is told by main.
  KeepUtf8(command.out());  // iCalendar is UTF-8 wherever it goes
  const Outcome<> written = WriteCalendarFile(*from, *to, feeds, std::time(nullptr), file, command.out());
  if (!written) return RefusalFailure(written.failure().message);
  return {};
}

}  // namespace

int RunIcs(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("ics", out, err);
  return command.Finish(CalendarFile(words, command));
}

}  // namespace tavoli::command
