// Big5 (code page 950) to and from UTF-8, and what a failed conversion names.
#include "almanac/big5.h"

#include <gtest/gtest.h>

namespace tavoli {
namespace {

TEST(Big5, EncodesTheCalendarTextsToTheirBig5Codes) {
  // Codes from the Big5 table: 公 A4BD, 元 A4B8, 閏 B67C, 廿 A4DC, full-width （ A15D, full-width blank A140.
  Big5Conversion big5 = EncodeBig5("公元 1998 閏廿（　");
  ASSERT_TRUE(big5);
  EXPECT_EQ(*big5, "\xA4\xBD\xA4\xB8 1998 \xB6\x7C\xA4\xDC\xA1\x5D\xA1\x40");
  Big5Conversion back = DecodeBig5(*big5);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, "公元 1998 閏廿（　");
}

TEST(Big5, NamesTheFirstCharacterItCannotEncode) {
  Big5Conversion big5 = EncodeBig5("年\r\n한국 😀");
  ASSERT_FALSE(big5);
  EXPECT_EQ(big5.failure().character, "한");
  EXPECT_EQ(big5.failure().offset, 5u);
  Big5Conversion broken = EncodeBig5("ab\xE5\xB9");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.failure().offset, 2u);
}

TEST(Big5, RefusesBytesThatAreNotBig5WhenDecoding) {
  EXPECT_FALSE(DecodeBig5("\xA4"));
  EXPECT_TRUE(DecodeBig5(""));
}

TEST(Big5, AStrayLeadByteIsNamedAloneAndTheFailureHasAText) {
  const Big5Conversion broken = EncodeBig5("a\xC0\x80");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.failure().character, "\xC0");  // C0 opens no sequence
  EXPECT_EQ(broken.failure().offset, 1u);
  EXPECT_EQ(NoBig5CodeText("😀"), "「😀」無法轉為 Big5");
}

}  // namespace
}  // namespace tavoli
