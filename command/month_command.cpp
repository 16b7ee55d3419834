// tavoli month [YEAR [MONTH]] [-3 | -y] [--monday] [--json]
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {
namespace {

struct MonthOfYear {
  int year = 0;
  int month = 0;
};

// Counts months from January of year 0, so that steps across a year's end need no special case.
// January 2027 less one is 2027 * 12 + 0 - 1 = 24323, which gives year 2026 and month 12.
MonthOfYear MonthsAfter(MonthOfYear m, int count) {
  const int index = m.year * 12 + (m.month - 1) + count;
  // Integer division rounds toward zero, so negative indexes are rounded down by hand. January of
  // year -1 less one is -13: (13 + 11) / 12 = 2 gives year -2, and -13 + 24 + 1 gives month 12.
  const int year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  return {year, index - year * 12 + 1};
}

// Today is marked only for a person at a terminal that has not asked for no colour (NO_COLOR).
bool MarksToday() {
  // A NO_COLOR that is set but empty counts as not set.
  const char* noColor = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return ::isatty(STDOUT_FILENO) && (noColor == nullptr || *noColor == '\0') &&
         !(term != nullptr && std::string(term) == "dumb");
}

// The terminal's width, for how many months go side by side; 80 columns elsewhere.
int OutputWidth() {
  winsize size{};
  // A terminal may report zero columns when it does not know its size; that falls through to the
  // default as well.
  if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// Works in three steps: settle which month the arguments name, expand it to the list of months to
// show, then print that list as JSON or as grids.
Checked<> Months(const Words& words, const Subcommand& command) {
  if (Subcommand::AsksHelp(words)) return command.Help();
  const Checked<ParsedArguments> parsed =
      ParseArguments(words, {{"-3", "-y", "--monday", "--json"}, {}, {{"--three", "-3"}, {"--year", "-y"}}});
  if (!parsed) return parsed.failure();
  const ParsedArguments& args = *parsed;
  if (args.positional.size() > 2) return UsageFailure("多餘的參數 '" + args.positional[2] + "'");
  const bool threeMonths = args.has("-3");
  // A year without a month means the whole year, so "-3 2027" is refused below just like "-3 -y".
  const bool wholeYear = args.has("-y") || args.positional.size() == 1;
  if (threeMonths && wholeYear) return UsageFailure("-3 只用於一個月, 不用於全年");
  // A failure here is held back, since it matters only when no year is given. With a year, the
  // grids are still printed, merely without a marked day.
  const Checked<CivilDate> today = ReadToday();
  MonthOfYear shown;
  if (args.positional.empty()) {
    if (!today) return today.failure();
    shown = {today->year, today->month};
  } else {
    const Checked<int> y = ReadYear(args.positional[0]);
    if (!y) return y.failure();
    shown = {*y, 1};
    if (args.positional.size() == 2) {
      const Checked<int> m = ReadNumber(args.positional[1], "月份");
      if (!m) return m.failure();
      if (*m < 1 || *m > 12) return RefusalOf(args.positional[1], Refusal::GregorianDateMissing);
      shown.month = *m;
    }
  }
  std::vector<MonthOfYear> months;
  if (wholeYear) {
    // The month in shown plays no part here, so -y with a year and a month still lists January to
    // December.
    for (int m = 1; m <= 12; ++m) months.push_back({shown.year, m});
  } else if (threeMonths) {
    // At the ends of the range the month beyond it is left out.
    for (int step = -1; step <= 1; ++step) {
      const MonthOfYear m = MonthsAfter(shown, step);
      if (YearInRange(m.year)) months.push_back(m);
    }
  } else {
    months.push_back(shown);
  }

  std::ostream& out = command.out();
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    std::vector<std::string> json;
    for (const MonthOfYear& m : months) {
      const std::vector<LunarDay> days = MonthDays(m.year, m.month);
      json.push_back(MonthJson(m.year, m.month, days, CyclesOfDays(days)));
    }
    // The grids' months are wrapped in a "months" array even when there is just one, so scripts
    // read the same shape in each case.
    out << JsonObject().Add("months", JsonArray(json)).Text() << "\n";
    return {};
  }
  // Tests that today was read before anything below dereferences it.
  const bool mark = today && MarksToday();
  const int width = OutputWidth();
  std::vector<std::vector<std::string>> grids;
  for (const MonthOfYear& m : months) {
    GridStyle style;
    style.mondayFirst = args.has("--monday");
    // The extra rows keep neighbouring grids level, so they are left out for a single month or
    // when the width holds one grid across.
    style.termRowEveryWeek = months.size() > 1 && MonthsAcross(width) > 1;
    // Year and month must both match, or the same day number would be marked in every grid.
    if (mark && today->year == m.year && today->month == m.month) style.markedDay = today->day;
    grids.push_back(MonthLines(m.year, m.month, MonthDays(m.year, m.month), style));
  }
  WriteLines(out, SideBySide(grids, width));
  return {};
}

}  // namespace

int RunMonth(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("month", out, err);
  return command.Finish(Months(words, command));
}

}  // namespace tavoli::command
