#include "desktop/pure/colour_name_parser.h"

#include <gtest/gtest.h>

#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"

namespace tavoli {
namespace {

TEST(ColourNameParserTest, ReadsNamesAndHexadecimalNumbers) {
  const struct {
    const char* text;
    RgbColour colour;
  } cases[] = {
      {"red", rgb::Red},
      {"  Yellow ", rgb::Yellow},
      {"FUCHSIA", rgb::Fuchsia},
      {"aqua\t", rgb::Aqua},
      {"Gray", rgb::Gray},
      {"Silver", rgb::Silver},
      {"#FF8000", {255, 128, 0}},
      {"$0000ff", {0, 0, 255}},
      {"FF", {0, 0, 255}},        // read as $FF: the lowest byte is blue
      {"123456", {0x12, 0x34, 0x56}},
      {"#$10", {0, 0, 0x10}},     // the "#" goes, the "$" is there already
      {"$7F123456", {0x12, 0x34, 0x56}},  // a fourth byte is no colour
      {"", rgb::White},
      {"#", rgb::White},
      {"月;red", rgb::White},     // what "閏;月;red" leaves as its colour text
      {"redd", rgb::White},
      {"GG", rgb::White},
      {"-FF", rgb::White},
      {"12$34", rgb::White},
      {"$123456789", rgb::White},  // more than 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(ColourNameParser(c.text), c.colour) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tavoli
