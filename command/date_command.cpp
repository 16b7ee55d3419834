// tavoli date [YYYY-MM-DD] [--json]
#include "command/fact_format.h"
#include "command/subcommand_support.h"

namespace tavoli::command {
namespace {

// "1998-06-24", "-0103-03-01": a year of one to five digits with an optional sign, then month
// and day of one or two digits.
std::optional<CalendarDate> ParseIsoDate(const std::string& text) {
  const size_t first = text.find('-', text.size() > 0 && text[0] == '-' ? 1 : 0);
  if (first == std::string::npos) return std::nullopt;
  const size_t second = text.find('-', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string yearText = text.substr(0, first);
  const std::string monthText = text.substr(first + 1, second - first - 1);
  const std::string dayText = text.substr(second + 1);
  if (yearText.size() > 6 || monthText.size() > 2 || dayText.size() > 2) return std::nullopt;
  if (monthText.find_first_of("+-") != std::string::npos || dayText.find_first_of("+-") != std::string::npos) {
    return std::nullopt;
  }
  const auto year = ParseInt(yearText), month = ParseInt(monthText), day = ParseInt(dayText);
  if (!year || !month || !day) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

}  // namespace

int RunDate(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("date", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{"--json"}, {}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (args.positional.size() > 1) return command.BadUsage("多餘的參數 '" + args.positional[1] + "'");
  CalendarDate date = TodayInHongKong();
  if (!args.positional.empty()) {
    const std::optional<CalendarDate> given = ParseIsoDate(args.positional[0]);
    if (!given) return command.BadUsage("日期 '" + args.positional[0] + "' 不是 YYYY-MM-DD");
    date = *given;
  }
  if (!YearInRange(date.year)) return command.Refuse(args.positional[0] + ": " + YearRangeRefusal());
  if (!DateExists(date)) return command.Refuse(args.positional[0] + ": " + GregorianDateMissing());
  const DayFacts day = DayFactsOf(date);
  if (args.has("--json")) {
    out << DayJson(day) << "\n";
  } else {
    WriteLines(out, DayLines(day));
  }
  return Success;
}

}  // namespace tavoli::command
