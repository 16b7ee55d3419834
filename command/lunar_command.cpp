// tavoli lunar YEAR MONTH DAY [--leap] [--json]
#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {

namespace {

Checked<> Lunar(const Words& words, const Subcommand& command) {
  if (Subcommand::AsksHelp(words)) return command.Help();
  const Checked<ParsedArguments> parsed = ParseArguments(words, {{"--leap", "--json"}, {}});
  if (!parsed) return parsed.failure();
  const ParsedArguments& args = *parsed;
  if (args.positional.size() > 3) return UsageFailure("多餘的參數 '" + args.positional[3] + "'");
  // The words given are read first, so that a bad one is named before a missing one.
  const char* const what[] = {"年份", "月份", "日"};
  int numbers[3] = {};
  for (size_t i = 0; i < args.positional.size(); ++i) {
    const Checked<int> n = ReadNumber(args.positional[i], what[i]);
    if (!n) return n.failure();
    numbers[i] = *n;
  }
  if (args.positional.size() < 3) return UsageFailure("需要年、月、日三個參數");
  const Checked<int> year = ReadYear(args.positional[0]);
  if (!year) return year.failure();
  const int month = numbers[1], day = numbers[2];
  const std::optional<CivilDate> date = DateOfLunarDay(*year, month, args.has("--leap"), day);
  if (!date) return RefusalFailure(std::string(TextOf(Refusal::LunarDateMissing)));
  // The last lunar months of 11000 run into 11001, a year the almanac does not compile.
  if (!YearInRange(date->year)) return RefusalOf(ToString(*date), Refusal::YearOutOfRange);
  const LunarDay facts = DayOfDate(*date);
  std::ostream& out = command.out();
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    out << DayJson(facts, CyclesOfDays({facts}).front()) << "\n";
  } else {
    out << ToString(facts.date) << " " << facts.weekdayName << "\n";
  }
  return {};
}

}  // namespace

int RunLunar(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("lunar", out, err);
  return command.Finish(Lunar(words, command));
}

}  // namespace tavoli::command
