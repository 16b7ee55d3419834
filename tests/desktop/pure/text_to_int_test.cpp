/*
 * Checks reading an int from typed text and writing it back, with bad characters, hexadecimal
 * after "$" and values too big for an int.
 */
#include "almanac/text_format.h"
#include "desktop/pure/text_to_int.h"

#include <gtest/gtest.h>

#include <climits>

namespace tavoli {
namespace {

TEST(TextToIntTest, ReadsTheDigitsBeforeTheFirstBadCharacter) {
  // A bad character ends the number and drops a minus sign: "-7x" gives 7. Values out of range
  // stop at INT_MAX or INT_MIN.
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},         {"1998", 1998},  {"  -103", -103}, {"+500", 500}, {"12a", 12},
      {"-7x", 7},      {"abc", 0},      {"-", 0},         {"$1F", 31},   {"-$10", -16},
      {"$1G", 1},      {"4100", 4100},  {"  ", 0},        {"0", 0},      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},        {"99999999999x", INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToIntTest, WritesTheShortestDecimalForm) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-103), "-103");
  EXPECT_EQ(IntText(4000), "4000");
  EXPECT_EQ(TextToInt(IntText(INT_MIN)), INT_MIN);
}

}  // namespace
}  // namespace tavoli
