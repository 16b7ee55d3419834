/*
 * Shows the selected year's public holidays and festivals side by side on one screen and waits for
 * a key. Each list goes through WriteColumn, which asks LabelOf for a day's lines and colour and
 * puts the date after the last line. The table of labels shortens or splits names too long for a
 * column, and it is matched against the names the almanac's lists give.
 */
#include "console/holiday_screen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/holidays.h"
#include "almanac/text_format.h"

namespace tavoli {
namespace {

inline constexpr int FirstRow = 3;
inline constexpr int FestivalColumn = 40;
// Seven Chinese characters of two columns each, as in "耶穌受難日翌日". With " : " after them the dates
// start 17 columns into the list, at column 18 on the left and 57 on the right.
inline constexpr int LabelNameWidth = 14;

// How the screen labels a day of the holiday list: its lines (the last one followed by " : "
// and the date) and their colour. Names not listed keep their own text in light cyan.
struct ConsoleLabel {
  std::string_view name;
  // Entries not given stay empty, and LabelOf leaves them out.
  std::array<std::string_view, 3> lines;
  int colour;
};

// The whole name must match: a name changed in the almanac's lists but not here loses its short
// lines and its colour.
const std::array ConsoleLabels = {
    ConsoleLabel{"新曆年元旦", {"新曆年元旦"}, colour::LightGreen},
    ConsoleLabel{"耶穌受難日", {"耶穌受難日"}, colour::LightGreen},
    ConsoleLabel{"耶穌受難日翌日", {"耶穌受難日翌日"}, colour::LightGreen},
    ConsoleLabel{"復活節", {"復活節"}, colour::LightGreen},
    ConsoleLabel{"復活節翌日", {"復活節翌日"}, colour::LightGreen},
    ConsoleLabel{"英女皇壽辰", {"英女皇壽辰"}, colour::LightGreen},
    ConsoleLabel{"英女皇壽辰後第一個星期一", {"英女皇壽辰後", "第一個星期一"}, colour::LightGreen},
    ConsoleLabel{"八月份最後一個星期一之前一個星期六", {"八月份最後一", "個星期一之前", "一個星期六"}, colour::LightGreen},
    ConsoleLabel{"八月份最後一個星期一為香港重光紀念日", {"香港重光紀念日"}, colour::LightGreen},
    ConsoleLabel{"抗日戰爭勝利紀念日", {"抗戰勝利紀念日"}, colour::LightCyan},
    ConsoleLabel{"聖誕節", {"聖誕節"}, colour::LightGreen},
    ConsoleLabel{"聖誕節翌日", {"聖誕節翌日"}, colour::LightGreen},
    ConsoleLabel{"情人節", {"情人節"}, colour::LightGreen},
    ConsoleLabel{"婦女節", {"婦女節"}, colour::LightGreen},
    ConsoleLabel{"英聯邦日", {"英聯邦日"}, colour::LightGreen},
    ConsoleLabel{"愚人節", {"愚人節"}, colour::LightGreen},
    ConsoleLabel{"兒童節", {"兒童節"}, colour::LightGreen},
    ConsoleLabel{"母親節", {"母親節"}, colour::LightGreen},
    ConsoleLabel{"父親節", {"父親節"}, colour::LightGreen},
    ConsoleLabel{"六四紀念", {"六四記念"}, colour::LightRed},
    ConsoleLabel{"教師日", {"教師日"}, colour::LightMagenta},
};

struct LabelLines {
  std::vector<std::string> lines;
  int colour = colour::LightCyan;
};

LabelLines LabelOf(const YearAlmanac& a, const std::string& name) {
  LabelLines label;
  // This label needs the almanac for the name of the year's last day, so it cannot stand in the
  // constant table. It keeps the default light cyan.
  if (name == "大除夕") {
    label.lines = {"大除夕", "(農曆年" + LunarNewYearEveDayName(a) + ")"};
    return label;
  }
  for (const ConsoleLabel& known : ConsoleLabels) {
    if (known.name != name) continue;
    for (std::string_view line : known.lines) {
      if (!line.empty()) label.lines.emplace_back(line);
    }
    label.colour = known.colour;
    return label;
  }
  label.lines = {name};
  return label;
}

// Writes the days one line each from FirstRow on, starting every line at `column`.
void WriteColumn(ConsoleLayer& console, const YearAlmanac& a, const std::vector<HolidayDay>& days, int column) {
  // Counts lines, not days: a label of three lines starting on row 10 takes rows 10 to 12, with
  // its date on row 12. A skipped day leaves no gap, as the row moves only when a line is written.
  int row = FirstRow;
  for (const HolidayDay& day : days) {
    if (day.name == "平安夜") continue;  // the screen has no room for it
    const LabelLines label = LabelOf(a, day.name);
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
      console.MoveCursor(column, row++);
      console.SetColour(label.colour);
      const bool last = i + 1 == label.lines.size();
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
  console.WriteText("公元 " + RightAligned(almanac.SelectedYear, 4) + " 年重要節日及假期一覽表");
  WriteColumn(console, almanac, PublicHolidays(almanac), 1);
  WriteColumn(console, almanac, Festivals(almanac), FestivalColumn);
  console.MoveCursor(59, 24);
  console.SetColour(colour::Yellow);
  console.WriteText("請按一鍵離開...");
  // Set before the wait, so the caller gets the console back in light grey whichever key is
  // pressed.
  console.SetColour(colour::LightGrey);
  console.ReadKeyCode();
}

}  // namespace tavoli
