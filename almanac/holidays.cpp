/*
 * Works out the public holidays and festivals of the compiled year and lays them out as a text
 * report. Two tables of rules say how each day is found; DaysOf drops the rules whose years do not
 * include selectedYear, and RuleDay turns the rest into day values. Lunar and solar-term rules
 * read the compiled record, so it must be filled first, while the others need only the year
 * number. HolidayReport prints both lists after the year's Sundays.
 */
#include "almanac/holidays.h"

#include <array>
#include <climits>

#include "almanac/day_lookup.h"
#include "almanac/lunar_year.h"
#include "core/calendar_names.h"

namespace tavoli {

// The list builders below do not apply this bound themselves, which leaves the check to the
// caller.
bool HasHolidayList(int year) {
  constexpr int FirstHolidayYear = 1843;
  return year >= FirstHolidayYear;
}

namespace {

// Decides which of a HolidayRule's numbers are read and how; RuleDay has one case for each kind,
// so a new kind needs a case there.
enum class Rule {
  Fixed,           // month, day
  Lunar,           // lunar month, day of the regular (not leap) month
  Term,            // day = TermNumber
  Easter,          // offset days from Easter Sunday
  WeekdayAfter,    // first weekday after the last day of month, plus offset
  WeekdayBefore,   // last weekday before the 1st of month, plus offset
  LunarNewYearEve  // the day before the lunar new year
};

// The tables fill these fields by position, so a row that needs a later field must write the ones
// before it, as 0 where its kind ignores them. firstYear and lastYear are both inclusive, and a
// row that omits them applies without limit.
struct HolidayRule {
  HolidayId id;
  const char* name;
  Rule rule;
  int month = 0;
  int day = 0;
  int weekday = 0;
  int offset = 0;
  int firstYear = INT_MIN;
  int lastYear = INT_MAX;
};

// These must agree with the numbering of WeekdayOf, which has 0 for Sunday.
constexpr int Sunday = 0, Monday = 1, Saturday = 6;

// The row order is the order of the printed list. A day whose rule changed has several rows with
// the same id and year ranges that do not overlap, so one year yields it once. The Monday after
// 英女皇壽辰 is searched as a Saturday plus 16 days, because a Monday search could land in the week
// before when June opens on a Sunday or Monday.
const std::array PublicHolidayRules = {
    HolidayRule{HolidayId::NewYearsDay, "新曆年元旦", Rule::Fixed, 1, 1},
    HolidayRule{HolidayId::LunarNewYearsDay, "農曆年初一", Rule::Lunar, 1, 1},
    HolidayRule{HolidayId::SecondDayOfLunarNewYear, "農曆年初二", Rule::Lunar, 1, 2},
    HolidayRule{HolidayId::ThirdDayOfLunarNewYear, "農曆年初三", Rule::Lunar, 1, 3},
    HolidayRule{HolidayId::ChingMing, "清明節", Rule::Term, 0, 7},
    HolidayRule{HolidayId::GoodFriday, "耶穌受難日", Rule::Easter, 0, 0, 0, -2},
    HolidayRule{HolidayId::DayAfterGoodFriday, "耶穌受難日翌日", Rule::Easter, 0, 0, 0, -1},
    HolidayRule{HolidayId::EasterSunday, "復活節", Rule::Easter, 0, 0, 0, 0},
    HolidayRule{HolidayId::EasterMonday, "復活節翌日", Rule::Easter, 0, 0, 0, 1},
    HolidayRule{HolidayId::LabourDay, "勞動節", Rule::Fixed, 5, 1, 0, 0, 1999},
    HolidayRule{HolidayId::BuddhasBirthday, "佛誕", Rule::Lunar, 4, 8, 0, 0, 1999},
    HolidayRule{HolidayId::TuenNg, "端午節", Rule::Lunar, 5, 5},
    HolidayRule{HolidayId::QueensBirthday, "英女皇壽辰", Rule::WeekdayAfter, 5, 0, Saturday, 14, 1952, 1996},
    HolidayRule{HolidayId::MondayAfterQueensBirthday, "英女皇壽辰後第一個星期一", Rule::WeekdayAfter, 5, 0, Saturday,
                16, 1952, 1996},
    HolidayRule{HolidayId::QueensBirthday, "英女皇壽辰", Rule::Fixed, 6, 28, 0, 0, 1997, 1997},
    HolidayRule{HolidayId::MondayAfterQueensBirthday, "英女皇壽辰後第一個星期一", Rule::Fixed, 6, 30, 0, 0, 1997, 1997},
    HolidayRule{HolidayId::HandoverDay, "回歸日", Rule::Fixed, 7, 1, 0, 0, 1997},
    HolidayRule{HolidayId::DayAfterHandoverDay, "回歸日翌日", Rule::Fixed, 7, 2, 0, 0, 1997, 1997},
    HolidayRule{HolidayId::SaturdayBeforeLiberationDay, "八月份最後一個星期一之前一個星期六", Rule::WeekdayBefore, 9,
                0, Monday, -2, 1946, 1996},
    HolidayRule{HolidayId::LiberationDay, "八月份最後一個星期一為香港重光紀念日", Rule::WeekdayBefore, 9, 0, Monday, 0, 1946, 1996},
    HolidayRule{HolidayId::VictoryDay, "抗日戰爭勝利紀念日", Rule::WeekdayAfter, 7, 0, Monday, 14, 1997, 1998},
    HolidayRule{HolidayId::MidAutumn, "中秋節", Rule::Lunar, 8, 15},
    HolidayRule{HolidayId::NationalDay, "國慶日", Rule::Fixed, 10, 1, 0, 0, 1997},
    HolidayRule{HolidayId::DayAfterNationalDay, "國慶日翌日", Rule::Fixed, 10, 2, 0, 0, 1997, 1998},
    HolidayRule{HolidayId::ChungYeung, "重陽節", Rule::Lunar, 9, 9},
    HolidayRule{HolidayId::ChristmasDay, "聖誕節", Rule::Fixed, 12, 25},
    HolidayRule{HolidayId::BoxingDay, "聖誕節翌日", Rule::Fixed, 12, 26},
};

// Some days move between the tables with the year: 勞動節 is listed here through 1998 and as a public
// holiday from 1999, and 抗日戰爭勝利紀念日 is here from 1999. Changing a year limit in one table therefore
// calls for the matching change in the other, or the day is listed twice or not at all.
const std::array FestivalRules = {
    HolidayRule{HolidayId::LunarNewYearsEve, "大除夕", Rule::LunarNewYearEve},
    HolidayRule{HolidayId::LanternFestival, "元宵節", Rule::Lunar, 1, 15},
    HolidayRule{HolidayId::ValentinesDay, "情人節", Rule::Fixed, 2, 14},
    HolidayRule{HolidayId::WomensDay, "婦女節", Rule::Fixed, 3, 8},
    HolidayRule{HolidayId::CommonwealthDay, "英聯邦日", Rule::WeekdayAfter, 2, 0, Monday, 7, INT_MIN, 1997},
    HolidayRule{HolidayId::AprilFoolsDay, "愚人節", Rule::Fixed, 4, 1},
    HolidayRule{HolidayId::ChildrensDay, "兒童節", Rule::Fixed, 4, 4},
    HolidayRule{HolidayId::LabourDay, "勞動節", Rule::Fixed, 5, 1, 0, 0, 1950, 1998},
    HolidayRule{HolidayId::MothersDay, "母親節", Rule::WeekdayAfter, 4, 0, Sunday, 7},
    HolidayRule{HolidayId::FourthOfJuneMemorial, "六四紀念", Rule::Fixed, 6, 4, 0, 0, 1989},
    HolidayRule{HolidayId::FathersDay, "父親節", Rule::WeekdayAfter, 5, 0, Sunday, 14},
    HolidayRule{HolidayId::HungryGhostFestival, "盂蘭節", Rule::Lunar, 7, 14},
    HolidayRule{HolidayId::VictoryDay, "抗日戰爭勝利紀念日", Rule::WeekdayAfter, 7, 0, Monday, 14, 1999},
    HolidayRule{HolidayId::TeachersDay, "教師日", Rule::Fixed, 9, 10, 0, 0, 1998},
    HolidayRule{HolidayId::DoubleTenth, "雙十節", Rule::Fixed, 10, 10, 0, 0, 1912},
    HolidayRule{HolidayId::SunYatSensBirthday, "孫中山先生壽辰", Rule::Fixed, 11, 12, 0, 0, 1926},
    HolidayRule{HolidayId::WinterSolstice, "冬至", Rule::Term, 0, 24},
    HolidayRule{HolidayId::ChristmasEve, "平安夜", Rule::Fixed, 12, 24},
    HolidayRule{HolidayId::NewYearsEve, "小除夕", Rule::Fixed, 12, 31},
};

// Lunation of the first day of regular lunar month m of the lunar year (a leap month is passed over).
JD LunarMonthFirstDay(const YearAlmanac& almanac, int month) {
  // A negative index means the month was not found; lunation 0 then stands in, which keeps the
  // array access in bounds.
  const int lunation = LunationOfMonthCode(almanac, month);
  return almanac.newMoonDay[lunation < 0 ? 0 : lunation];
}

// The search starts on the day after p, so p itself is never returned, and it ends within seven
// days.
JD FirstWeekdayAfter(JD p, int weekday) {
  JD d = p + 1;
  while (WeekdayOf(d) != weekday) d += 1;
  return d;
}

// The mirror of FirstWeekdayAfter: p itself is excluded here too.
JD LastWeekdayBefore(JD p, int weekday) {
  JD d = p - 1;
  while (WeekdayOf(d) != weekday) d -= 1;
  return d;
}

// Gives a 0 h day value for one rule. It does not look at the rule's year range, which DaysOf has
// tested beforehand.
JD RuleDay(const YearAlmanac& almanac, const HolidayRule& r) {
  const int y = almanac.selectedYear;
  switch (r.rule) {
    case Rule::Fixed:
      return DateToJD(y, r.month, r.day);
    case Rule::Lunar:
      // The new-moon day is already day 1, so the 15th lies 14 days after it.
      return LunarMonthFirstDay(almanac, r.month) + r.day - 1;
    case Rule::Term:
      // For this kind, day is an index into the record's terms, not a day of the month; 24 is the
      // 冬至 of selectedYear, while index 0 would be that of the year before.
      return DayStartJD(almanac.termHKT[r.day]);
    case Rule::Easter:
      return EasterJD(y) + r.offset;
    case Rule::WeekdayAfter:
      // Stepping back from the 1st of the next month gives the last day of `month` whatever its
      // length. For 1996, month 5, Saturday and offset 14, the search starts after 31 May, finds 1
      // June and returns 15 June.
      return FirstWeekdayAfter(DateToJD(y, r.month + 1, 1) - 1, r.weekday) + r.offset;
    case Rule::WeekdayBefore:
      // `month` is the one after the wanted month: 9 with Monday finds the last Monday of August,
      // 26 August in 1996, and offset -2 the Saturday before it, the 24th.
      return LastWeekdayBefore(DateToJD(y, r.month, 1), r.weekday) + r.offset;
    case Rule::LunarNewYearEve:
      return LunarMonthFirstDay(almanac, 1) - 1;
  }
  // Each listed kind returns above; this only gives the function a value on the remaining path.
  return 0;
}

template <size_t N>
std::vector<HolidayDay> DaysOf(const YearAlmanac& almanac, const std::array<HolidayRule, N>& rules) {
  std::vector<HolidayDay> days;
  for (const HolidayRule& r : rules) {
    // Days are appended in table order, not by date: in 2024 清明節 on 4 April comes before 耶穌受難日 on
    // 29 March.
    if (almanac.selectedYear >= r.firstYear && almanac.selectedYear <= r.lastYear) days.push_back({r.name, RuleDay(almanac, r), r.id});
  }
  return days;
}

}  // namespace

// Gregorian Easter by whole-number arithmetic: h places the full moon, l moves on to the Sunday
// and m corrects the rare late cases. The divisions and remainders expect a year that is not
// negative.
JD EasterJD(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  // n packs month and day together. For 2024, h = 4, l = 5 and m = 0 give n = 123, so the month is
  // 123 / 31 = 3 and the day 123 % 31 + 1 = 31, that is 31 March.
  return DateToJD(year, n / 31, n % 31 + 1);
}

std::vector<HolidayDay> PublicHolidays(const YearAlmanac& almanac) { return DaysOf(almanac, PublicHolidayRules); }

std::vector<HolidayDay> Festivals(const YearAlmanac& almanac) { return DaysOf(almanac, FestivalRules); }

std::string LunarNewYearEveDayName(const YearAlmanac& almanac) {
  const int first = LunarYearFirstOf(almanac);
  // The eve belongs to the lunation before the new year, so with index 0 or a negative one there
  // is no such month in the record and the name stays empty.
  if (first < 1) return {};
  // A month's length is also the number of its last day, so a month of 29 days names the 29th.
  return LunarDayName(almanac.monthLength[first - 1]);
}

std::string HolidayDateText(JD day) { return DateText(JDToDate(day), 4) + " " + WeekdayName(day); }

TextLines HolidayReport(const YearAlmanac& almanac) {
  const int y = almanac.selectedYear;
  TextLines lines;
  lines.push_back("");
  lines.push_back(EraYearText(y, 4, 4) + " 年公眾假期一覽");
  lines.push_back("");

  lines.push_back("所有星期日:");
  const JD lastDay = DateToJD(y, 12, 31);
  std::string line;
  int onLine = 0;
  // Starting from the day before 1 January lets 1 January count when it is a Sunday itself.
  for (JD sunday = FirstWeekdayAfter(DateToJD(y, 1, 1) - 1, Sunday); sunday <= lastDay; sunday += 7) {
    line += DayMonthText(JDToDate(sunday)) + " ";
    // Ten dates go on a line; 52 or 53 Sundays make five full lines and leave two or three dates
    // over.
    if (++onLine == 10) {
      lines.push_back(line);
      line.clear();
      onLine = 0;
    }
  }
  // Writes the unfinished last line, and no blank one if the count came out even.
  if (onLine > 0) lines.push_back(line);
  lines.push_back("");

  for (const HolidayDay& h : PublicHolidays(almanac)) lines.push_back(PadToWidth(h.name, 38) + ": " + HolidayDateText(h.day));

  lines.push_back("");
  lines.push_back(EraYearText(y, 4, 4) + " 年重要節日一覽");
  lines.push_back("");
  for (const HolidayDay& h : Festivals(almanac)) {
    // Picked by id because this label also names the last day of the lunar year, which changes
    // from year to year.
    const std::string label = h.id == HolidayId::LunarNewYearsEve ? "大除夕 (農曆年" + LunarNewYearEveDayName(almanac) + ")  : "
                                                 : PadToWidth(h.name, 21) + ": ";
    lines.push_back(label + HolidayDateText(h.day));
  }
  return lines;
}

// Copies the report up to and including the line for 小除夕 and drops whatever follows; without such
// a line, it copies everything.
TextLines HolidayLinesThroughNewYearsEve(const TextLines& lines) {
  TextLines taken;
  for (const std::string& line : lines) {
    taken.push_back(line);
    // The text has to match the start of that festival's name in FestivalRules, so renaming it
    // there means changing it here.
    if (line.starts_with("小除夕")) break;
  }
  return taken;
}

}  // namespace tavoli
