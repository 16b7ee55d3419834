// tavoli date [YYYY-MM-DD [HH:MM]] [--json]
#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {
namespace {

// "13:05", "7:30": a Hong Kong time of day.
std::optional<std::pair<int, int>> ParseTimeOfDay(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
  const std::optional<int> hour = ParseInt(text.substr(0, colon)), minute = ParseInt(text.substr(colon + 1));
  if (!hour || !minute || text[0] == '-' || text[0] == '+' || text[colon + 1] == '-' || text[colon + 1] == '+' ||
      *hour > 23 || *minute > 59) {
    return std::nullopt;
  }
  return std::pair{*hour, *minute};
}

}  // namespace

int RunDate(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("date", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{"--json"}, {}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (args.positional.size() > 2) return command.BadUsage("多餘的參數 '" + args.positional[2] + "'");
  CivilDate date;
  std::optional<std::chrono::sys_seconds> at;
  if (!args.positional.empty()) {
    const std::optional<DateWord> given = ParseIsoDate(args.positional[0]);
    if (!given) return command.BadUsage("日期 '" + args.positional[0] + "' 不是 YYYY-MM-DD");
    date = {given->year, given->month, given->day};
  } else {
    int status = Success;
    const std::optional<CivilDate> today = command.Today(status);
    if (!today) return status;
    date = *today;
    at = Now();
  }
  std::optional<std::pair<int, int>> time;
  if (args.positional.size() == 2) {
    time = ParseTimeOfDay(args.positional[1]);
    if (!time) return command.BadUsage("時間 '" + args.positional[1] + "' 不是 HH:MM");
  }
  if (!YearInRange(date.year)) return command.Refuse(args.positional[0] + ": " + YearRangeRefusal());
  if (!DateExists(date)) return command.Refuse(args.positional[0] + ": " + GregorianDateMissing());
  if (time) at = InstantAt(date, time->first, time->second);
  const LunarDay day = DayOfDate(date);
  const DayCycles cycles = CyclesOfDays({day}, at).front();
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    out << DayJson(day, cycles) << "\n";
  } else {
    WriteLines(out, DayLines(day, cycles));
  }
  return Success;
}

}  // namespace tavoli::command
