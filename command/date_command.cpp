// tavoli date [YYYY-MM-DD] [--json]
#include "command/fact_format.h"
#include "command/subcommand_support.h"

namespace tavoli::command {

int RunDate(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("date", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{"--json"}, {}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (args.positional.size() > 1) return command.BadUsage("多餘的參數 '" + args.positional[1] + "'");
  CivilDate date;
  if (!args.positional.empty()) {
    const std::optional<DateWord> given = ParseIsoDate(args.positional[0]);
    if (!given) return command.BadUsage("日期 '" + args.positional[0] + "' 不是 YYYY-MM-DD");
    date = {given->year, given->month, given->day};
  } else {
    int status = Success;
    const std::optional<CivilDate> today = command.Today(status);
    if (!today) return status;
    date = *today;
  }
  if (!YearInRange(date.year)) return command.Refuse(args.positional[0] + ": " + YearRangeRefusal());
  if (!DateExists(date)) return command.Refuse(args.positional[0] + ": " + GregorianDateMissing());
  const LunarDay day = DayOfDate(date);
  if (args.has("--json")) {
    out << DayJson(day) << "\n";
  } else {
    WriteLines(out, DayLines(day));
  }
  return Success;
}

}  // namespace tavoli::command
