/*
 * Shows the selected year's public holidays and festivals side by side on one screen and waits for
 * a key. Both lists come from the almanac and go through the same column writer, which asks for
 * each day's label lines and colour and puts the date after the last line. Labels come from a
 * fixed table, with a special case for Lunar New Year's Eve and the day's own name as the
 * fallback. The screen is cleared first, because the columns are placed by cursor position and
 * write only their own text.
 */
#include "console/screens/holiday_screen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/holidays.h"
#include "almanac/text_format.h"

namespace tavoli {
namespace {

// Rows 3 to 23 give the right column 21 lines before it meets the key prompt's row. WriteColumn
// does not check this.
inline constexpr int FirstRow = 3;
inline constexpr int FestivalColumn = 40;
// Wide enough for seven double-width characters, such as the label of LiberationDay. With " : "
// after it, dates start 17 cells into a column: at 18 on the left and 57 on the right. A left-hand
// date therefore has 22 cells before the festivals begin at 40.
inline constexpr int LabelNameWidth = 14;

// How the screen labels a day of the holiday list: its lines (the last one followed by " : "
// and the date) and their colour. Days not listed keep their own name in light cyan.
struct ConsoleLabel {
  HolidayId id;
  // Unused places stay empty and LabelOf drops them. A label of four lines would need a larger
  // array.
  std::array<std::string_view, 3> lines;
  int colour;
};

const std::array ConsoleLabels = {
    ConsoleLabel{HolidayId::NewYearsDay, {"新曆年元旦"}, colour::LightGreen},
    ConsoleLabel{HolidayId::GoodFriday, {"耶穌受難日"}, colour::LightGreen},
    ConsoleLabel{HolidayId::DayAfterGoodFriday, {"耶穌受難日翌日"}, colour::LightGreen},
    ConsoleLabel{HolidayId::EasterSunday, {"復活節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::EasterMonday, {"復活節翌日"}, colour::LightGreen},
    ConsoleLabel{HolidayId::QueensBirthday, {"英女皇壽辰"}, colour::LightGreen},
    ConsoleLabel{HolidayId::MondayAfterQueensBirthday, {"英女皇壽辰後", "第一個星期一"}, colour::LightGreen},
    ConsoleLabel{HolidayId::SaturdayBeforeLiberationDay, {"八月份最後一", "個星期一之前", "一個星期六"}, colour::LightGreen},
    ConsoleLabel{HolidayId::LiberationDay, {"香港重光紀念日"}, colour::LightGreen},
    ConsoleLabel{HolidayId::VictoryDay, {"抗戰勝利紀念日"}, colour::LightCyan},
    ConsoleLabel{HolidayId::ChristmasDay, {"聖誕節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::BoxingDay, {"聖誕節翌日"}, colour::LightGreen},
    ConsoleLabel{HolidayId::ValentinesDay, {"情人節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::WomensDay, {"婦女節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::CommonwealthDay, {"英聯邦日"}, colour::LightGreen},
    ConsoleLabel{HolidayId::AprilFoolsDay, {"愚人節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::ChildrensDay, {"兒童節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::MothersDay, {"母親節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::FathersDay, {"父親節"}, colour::LightGreen},
    ConsoleLabel{HolidayId::FourthOfJuneMemorial, {"六四記念"}, colour::LightRed},
    ConsoleLabel{HolidayId::TeachersDay, {"教師日"}, colour::LightMagenta},
};

struct LabelLines {
  std::vector<std::string> lines;
  int colour = colour::LightCyan;
};

LabelLines LabelOf(const YearAlmanac& almanac, const HolidayDay& day) {
  LabelLines label;
  // Handled before the table because its second line depends on the year: the last lunar month can
  // have 29 or 30 days.
  if (day.id == HolidayId::LunarNewYearsEve) {
    label.lines = {day.name, "(農曆年" + LunarNewYearEveDayName(almanac) + ")"};
    return label;
  }
  // The first entry with the day's id wins, so a second entry for the same id would have no
  // effect.
  for (const ConsoleLabel& known : ConsoleLabels) {
    if (known.id != day.id) continue;
    for (std::string_view line : known.lines) {
      if (!line.empty()) label.lines.emplace_back(line);
    }
    label.colour = known.colour;
    return label;
  }
  label.lines = {day.name};
  return label;
}

// Writes the days one line each from FirstRow on, starting every line at `column`.
void WriteColumn(ConsoleLayer& console, const YearAlmanac& almanac, const std::vector<HolidayDay>& days, int column) {
  int row = FirstRow;
  for (const HolidayDay& day : days) {
    // Skipping before the row advances leaves no gap in the column.
    if (day.id == HolidayId::ChristmasEve) continue;  // the screen has no room for it
    const LabelLines label = LabelOf(almanac, day);
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
      // The row advances for each label line, not for each day: SaturdayBeforeLiberationDay takes
      // three rows and its date stands on the third.
      console.MoveCursor(column, row++);
      console.SetColour(label.colour);
      const bool last = i + 1 == label.lines.size();
      // Only the last line is padded, which keeps the colons and dates of a column aligned
      // whatever the length of the names.
      console.WriteText(last ? PadToWidth(label.lines[i], LabelNameWidth) + " : " : label.lines[i]);
      if (last) {
        console.SetColour(colour::LightGrey);
        console.WriteText(HolidayDateText(day.day));
      }
    }
  }
}

}  // namespace

void ShowHolidayScreen(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  console.SetColour(colour::Yellow);
  console.WriteText(EraYearText(almanac.selectedYear, 4, 4) + " 年重要節日及假期一覽表");
  WriteColumn(console, almanac, PublicHolidays(almanac), 1);
  WriteColumn(console, almanac, Festivals(almanac), FestivalColumn);
  console.MoveCursor(59, 24);
  console.SetColour(colour::Yellow);
  console.WriteText("請按一鍵離開...");
  console.SetColour(colour::LightGrey);
  // The key's code is ignored, so whichever key is read leaves the screen, with the colour already
  // back to light grey.
  console.ReadKeyCode();
}

}  // namespace tavoli
