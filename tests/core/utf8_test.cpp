// Walking UTF-8: one lead-byte rule, broken sequences, stepping back, code points and widths.
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavoli {
namespace {

std::vector<std::string> Glyphs(std::string_view text) {
  std::vector<std::string> glyphs;
  for (std::size_t pos = 0; pos < text.size();) glyphs.emplace_back(NextGlyph(text, pos));
  return glyphs;
}

TEST(Utf8, OneRuleForLeadBytes) {
  const std::pair<unsigned, int> cases[] = {{0x41, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC0, 1}, {0xC1, 1},
                                            {0xC2, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4},
                                            {0xF5, 1}, {0xF7, 1}, {0xF8, 1}, {0xFF, 1}};
  for (const auto& [lead, length] : cases) EXPECT_EQ(Utf8SequenceLength(static_cast<unsigned char>(lead)), length) << lead;
}

TEST(Utf8, WalksCharactersAndCutsBrokenSequencesShort) {
  EXPECT_EQ(Glyphs("a公元😀"), (std::vector<std::string>{"a", "公", "元", "😀"}));
  // A lead byte without its continuation stands alone; so do C0, F5 and stray continuation bytes.
  EXPECT_EQ(Glyphs("\xE5\x85" "a"), (std::vector<std::string>{"\xE5\x85", "a"}));
  EXPECT_EQ(Glyphs("\xC0\x80\xF5\x80\x80\x80"),
            (std::vector<std::string>{"\xC0", "\x80", "\xF5", "\x80", "\x80", "\x80"}));
  EXPECT_EQ(Glyphs("\xE5"), std::vector<std::string>{"\xE5"});
}

TEST(Utf8, StepsBackOverTheCharacterBeforeAPosition) {
  const std::string text = "a公😀";
  EXPECT_EQ(PreviousGlyphStart(text, text.size()), 4u);
  EXPECT_EQ(PreviousGlyphStart(text, 4), 1u);
  EXPECT_EQ(PreviousGlyphStart(text, 1), 0u);
  EXPECT_EQ(PreviousGlyphStart(text, 0), 0u);
  // Stray continuation bytes go back one at a time, as NextGlyph walked them.
  EXPECT_EQ(PreviousGlyphStart("a\x80\x80", 3), 2u);
  EXPECT_EQ(PreviousGlyphStart("\xC0\x80", 2), 1u);
}

TEST(Utf8, CodePointsAndWidths) {
  EXPECT_EQ(GlyphCodePoint("A"), U'A');
  EXPECT_EQ(GlyphCodePoint("é"), U'é');
  EXPECT_EQ(GlyphCodePoint("公"), U'公');
  EXPECT_EQ(GlyphCodePoint("😀"), U'😀');
  for (const char* broken : {"\xE5\x85", "\x80", "\xC0", "\xF5", ""}) EXPECT_EQ(GlyphCodePoint(broken), U'\uFFFD');
  EXPECT_EQ(GlyphWidth("a"), 1);
  EXPECT_EQ(GlyphWidth("公"), 2);
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("AD 2000"), 7);
  EXPECT_EQ(TextWidth("冬至"), 4);
  EXPECT_EQ(TextWidth("公元 1998"), 9);
  EXPECT_EQ(TextWidth("閏  四月"), 8);
}

TEST(Utf8, OnlyValidFormsHaveACodePoint) {
  EXPECT_EQ(GlyphCodePoint("年"), U'年');
  EXPECT_EQ(GlyphCodePoint("\xf0\x9f\x98\x80"), U'\U0001F600');
  // overlong "/", a surrogate, beyond U+10FFFF
  for (const char* broken : {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf7\xbf\xbf\xbf"}) {
    EXPECT_EQ(GlyphCodePoint(broken), U'\uFFFD') << broken;
  }
}

}  // namespace
}  // namespace tavoli
