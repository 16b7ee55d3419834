// tavoli month [YEAR MONTH]
#include "command/fact_format.h"
#include "command/subcommand_support.h"

namespace tavoli::command {

int RunMonth(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("month", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{}, {}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (args.positional.size() == 1) return command.BadUsage("需要年和月兩個參數, 或不給參數");
  if (args.positional.size() > 2) return command.BadUsage("多餘的參數 '" + args.positional[2] + "'");
  const CivilDate today = Today();
  int year = today.year, month = today.month;
  if (args.positional.size() == 2) {
    int status = Success;
    const std::optional<int> y = command.Year(args.positional[0], status);
    if (!y) return status;
    const std::optional<int> m = command.Number(args.positional[1], "月份", status);
    if (!m) return status;
    if (*m < 1 || *m > 12) return command.Refuse(args.positional[1] + ": " + GregorianDateMissing());
    year = *y;
    month = *m;
  }
  WriteLines(out, MonthLines(year, month, MonthDays(year, month)));
  return Success;
}

}  // namespace tavoli::command
