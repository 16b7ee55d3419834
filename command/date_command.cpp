// tavoli date [YYYY-MM-DD [HH:MM]] [--json]
#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {
namespace {

// "13:05", "7:30": a Hong Kong time of day.
std::optional<std::pair<int, int>> ParseTimeOfDay(const std::string& text) {
  // One or two characters before the colon and exactly two after it: "7:30" has its colon at 1 and
  // size 4, while "13:5" is one character short.
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
  const std::optional<int> hour = ParseInt(text.substr(0, colon)), minute = ParseInt(text.substr(colon + 1));
  // ParseInt accepts signs, so they are refused here for both parts; that also makes a test for
  // values below zero needless.
  if (!hour || !minute || text[0] == '-' || text[0] == '+' || text[colon + 1] == '-' || text[colon + 1] == '+' ||
      *hour > 23 || *minute > 59) {
    return std::nullopt;
  }
  return std::pair{*hour, *minute};
}

// Words are checked first and the calendar asked afterwards, so a misspelt date or time is a usage
// failure even when the date would also be refused.
Checked<> Date(const Words& words, const Subcommand& command) {
  if (Subcommand::AsksHelp(words)) return command.Help();
  const Checked<ParsedArguments> parsed = ParseArguments(words, {{"--json"}, {}});
  if (!parsed) return parsed.failure();
  const ParsedArguments& args = *parsed;
  if (args.positional.size() > 2) return UsageFailure("多餘的參數 '" + args.positional[2] + "'");
  CivilDate date;
  std::optional<std::chrono::sys_seconds> at;
  // A date without a time leaves at empty, and the output then names no current 時辰. Without a
  // date, the present instant is used.
  if (!args.positional.empty()) {
    const std::optional<DateWord> given = ParseIsoDate(args.positional[0]);
    if (!given) return UsageFailure("日期 '" + args.positional[0] + "' 不是 YYYY-MM-DD");
    date = {given->year, given->month, given->day};
  } else {
    const Checked<CivilDate> today = ReadToday();
    if (!today) return today.failure();
    date = *today;
    at = Now();
  }
  std::optional<std::pair<int, int>> time;
  if (args.positional.size() == 2) {
    time = ParseTimeOfDay(args.positional[1]);
    if (!time) return UsageFailure("時間 '" + args.positional[1] + "' 不是 HH:MM");
  }
  // The checks from here on guard the calls after them: InstantAt, DayOfDate and CyclesOfDays
  // dereference library results for this date without a test.
  if (!YearInRange(date.year)) return RefusalOf(args.positional[0], Refusal::YearOutOfRange);
  if (!DateExists(date)) return RefusalOf(args.positional[0], Refusal::GregorianDateMissing);
  if (time) at = InstantAt(date, time->first, time->second);
  const LunarDay day = DayOfDate(date);
  // A list of one day gives exactly one entry, so front() is valid, and at belongs to that first
  // day as CyclesOfDays requires.
  const DayCycles cycles = CyclesOfDays({day}, at).front();
  std::ostream& out = command.out();
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    out << DayJson(day, cycles) << "\n";
  } else {
    WriteLines(out, DayLines(day, cycles));
  }
  return {};
}

}  // namespace

int RunDate(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("date", out, err);
  return command.Finish(Date(words, command));
}

}  // namespace tavoli::command
