/*
 * Feeds literal rule lines to the table builders and checks the words, colours and number of
 * entries that come out. Rule lines are UTF-8 while the tables hold Big5 bytes, so expected
 * Chinese words go through Big5Bytes first. A rule carries the lines for all its drawing types at
 * once, and PrepareRule turns only the list of its current type into a table.
 */
#include "desktop/pure/colour_rule_tables.h"

#include <gtest/gtest.h>

#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"

namespace tavoli {
namespace {

using testing::Big5Bytes;

TEST(ColourRuleTablesTest, KeywordLinesKeepTheirBlanksUnlessAColourFollows) {
  // Eight lines give four entries: the empty line, the blank one, ";red" with no word before the
  // ";", and the bytes FF FE, which are no UTF-8, are dropped.
  const KeywordTable table =
      BuildKeywordTable({" 一 ", "", "   ", "二 ; lime ", "三;", "ab;#0000FF", ";red", "\xff\xfe"}, rgb::Red, false);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].word, Big5Bytes(" 一 "));
  EXPECT_EQ(table[0].colour, rgb::Red);
  EXPECT_EQ(table[1].word, Big5Bytes("二"));
  EXPECT_EQ(table[1].colour, rgb::Lime);
  EXPECT_EQ(table[2].word, Big5Bytes("三"));
  EXPECT_EQ(table[2].colour, rgb::Red);  // nothing after the ";": the rule's colour
  EXPECT_EQ(table[3].word, "AB");        // the rule ignores case
  EXPECT_EQ(table[3].colour, rgb::Blue);
  EXPECT_EQ(BuildKeywordTable({"ab"}, rgb::Red, true)[0].word, "ab");
}

TEST(ColourRuleTablesTest, UpperCasingLeavesTheSecondByteOfAChineseCharacterAlone) {
  // 乙 is A4 41 and 丁 A4 42; A4 61 and A4 62 are other characters, whose second bytes are "a" and "b".
  EXPECT_EQ(UpperCaseAsciiLetters("a\xA4\x61z\xA4\x62" "b"), "A\xA4\x61Z\xA4\x62" "B");
  EXPECT_EQ(UpperCaseAsciiLetters("x\xA4"), "X\xA4");  // a lead byte at the end
}

TEST(ColourRuleTablesTest, BeginEndLinesNeedAStartAndAnEnd) {
  // Three of the seven lines are dropped: ";);red" has no start word, "no semicolon" has no end
  // word, and the end word of "a;" is empty.
  const PairTable table = BuildBeginEndTable({"公元;);yellow", "年;)", ";);red", "no semicolon", "a;", "x;y; ", "星期一二;日曆月份;aqua"}, rgb::Red);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].start, Big5Bytes("公元"));
  EXPECT_EQ(table[0].end, ")");
  EXPECT_EQ(table[0].colour, rgb::Yellow);
  EXPECT_EQ(table[1].start, Big5Bytes("年"));
  EXPECT_EQ(table[1].colour, rgb::Red);
  EXPECT_EQ(table[2].start, "x");
  EXPECT_EQ(table[2].colour, rgb::Red);  // a blank colour text
  // Both words cut to six bytes, three Chinese characters.
  EXPECT_EQ(table[3].start, Big5Bytes("星期一"));
  EXPECT_EQ(table[3].end, Big5Bytes("日曆月"));
  EXPECT_EQ(table[3].colour, rgb::Aqua);
}

TEST(ColourRuleTablesTest, LineEndLinesTakeEverythingAfterTheStartAsTheColour) {
  const PairTable table = BuildLineEndTable({"閏;月;red", "閏;red", ";;lime", "ABCDEFGH", "  "}, rgb::Red);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].start, Big5Bytes("閏"));
  EXPECT_EQ(table[0].colour, rgb::White);  // "月;red" is no colour
  EXPECT_EQ(table[1].colour, rgb::Red);
  // A ";" in first place is itself the start word, so the second ";" is the one that separates the
  // colour.
  EXPECT_EQ(table[2].start, ";");
  EXPECT_EQ(table[2].colour, rgb::Lime);
  EXPECT_EQ(table[3].start, "ABCDEF");
  for (const PairEntry& entry : table) EXPECT_TRUE(entry.end.empty());
}

TEST(ColourRuleTablesTest, AtMostFortyPairsAreKept) {
  std::vector<std::string> lines;
  for (int i = 0; i < 45; ++i) lines.push_back("s" + std::to_string(i) + ";e");
  EXPECT_EQ(BuildBeginEndTable(lines, rgb::Red).size(), PairTableCapacity);
  EXPECT_EQ(BuildLineEndTable(lines, rgb::Red).size(), PairTableCapacity);
  // The lines beyond the capacity are the ones dropped: s0 to s39 stay in their order.
  EXPECT_EQ(BuildBeginEndTable(lines, rgb::Red).back().start, "s39");
}

TEST(ColourRuleTablesTest, ARuleFillsOnlyTheTableOfItsDrawingType) {
  ColourRule rule;
  rule.drawing = RuleDrawing::Keywords;
  rule.keywords = {"閏"};
  rule.beginEndPairs = {"a;b"};
  rule.lineEndStarts = {"閏;月;red"};
  PreparedRule prepared = PrepareRule(rule);
  EXPECT_EQ(prepared.keywords.size(), 1u);
  EXPECT_TRUE(prepared.pairs.empty());
  rule.drawing = RuleDrawing::BeginLineEnd;
  prepared = PrepareRule(rule);
  EXPECT_TRUE(prepared.keywords.empty());
  ASSERT_EQ(prepared.pairs.size(), 1u);
  EXPECT_EQ(prepared.pairs[0].start, Big5Bytes("閏"));
  rule.drawing = RuleDrawing::BeginEnd;
  prepared = PrepareRule(rule);
  ASSERT_EQ(prepared.pairs.size(), 1u);
  // The start word is now "a" and no longer 閏, so the table comes from the other list of the same
  // rule.
  EXPECT_EQ(prepared.pairs[0].start, "a");
}

}  // namespace
}  // namespace tavoli
