#pragma once
// Compiled years and screen-reading helpers for the tests of the month, table, holiday and
// whole-year screens. Each year is compiled once per test program.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/year_almanac.h"
#include "console/memory_console.h"

namespace tavoli::screen_testing {

inline const YearAlmanac& CompiledYear(int year) {
  static std::map<int, std::unique_ptr<YearAlmanac>> years;
  auto& slot = years[year];
  if (!slot) {
    slot = std::make_unique<YearAlmanac>();
    slot->SelectedYear = year;
    EXPECT_TRUE(CompileYear(*slot)) << year;
  }
  return *slot;
}

// The lines of a text whose lines end in CR LF; a final line without one is kept too.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

inline bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text of grid cell k (0 = Sunday) of a screen row: the 10 cells after its "|".
inline std::string CellText(const ScreenImage& screen, int row, int k) {
  return screen.Text(row, 2 + 11 * k, 11 + 11 * k);
}

}  // namespace tavoli::screen_testing
