// tavoli lunar YEAR MONTH DAY [--leap] [--json]
#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {

int RunLunar(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("lunar", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{"--leap", "--json"}, {}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (args.positional.size() > 3) return command.BadUsage("多餘的參數 '" + args.positional[3] + "'");
  // The words given are read first, so that a bad one is named before a missing one.
  const char* const what[] = {"年份", "月份", "日"};
  int numbers[3] = {};
  int status = Success;
  for (size_t i = 0; i < args.positional.size(); ++i) {
    const std::optional<int> n = command.Number(args.positional[i], what[i], status);
    if (!n) return status;
    numbers[i] = *n;
  }
  if (args.positional.size() < 3) return command.BadUsage("需要年、月、日三個參數");
  const std::optional<int> year = command.Year(args.positional[0], status);
  if (!year) return status;
  const int month = numbers[1], day = numbers[2];
  const std::optional<CivilDate> date = DateOfLunarDay(*year, month, args.has("--leap"), day);
  if (!date) return command.Refuse(LunarDateMissing());
  // The last lunar months of 11000 run into 11001, a year the almanac does not compile.
  if (!YearInRange(date->year)) return command.Refuse(ToString(*date) + ": " + YearRangeRefusal());
  const LunarDay facts = DayOfDate(*date);
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    out << DayJson(facts, CyclesOfDays({facts}).front()) << "\n";
  } else {
    out << ToString(facts.date) << " " << facts.weekdayName << "\n";
  }
  return Success;
}

}  // namespace tavoli::command
