/*
 * Runs small colour rules over short Big5 texts and compares the resulting runs byte for byte. A
 * run includes both its start and its end byte, while a ByteRange ends one past its last byte.
 * RuleRuns gives what a single prepared rule finds, and those runs may overlap. FindColourRuns
 * settles overlaps by Z order and then by rule order, and returns runs that share no byte, in text
 * order. LineScanRange turns line numbers into the byte range to be scanned.
 */
#include "desktop/pure/colour_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/pure/main_window_rules.h"
#include "desktop/pure/phase_table_window_rules.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"

namespace tavoli {
namespace {

using testing::Big5Bytes;
using testing::Whole;

// Matches inside longer words by default; a test of whole words must pass false for partWord. Case
// is ignored unless the caller sets caseSensitive afterwards.
ColourRule Keywords(std::vector<std::string> words, RgbColour colour, uint8_t zOrder = 0, bool partWord = true) {
  ColourRule rule;
  rule.drawing = RuleDrawing::Keywords;
  rule.keywords = std::move(words);
  rule.defaultColour = colour;
  rule.zOrder = zOrder;
  rule.partWord = partWord;
  return rule;
}

// Puts the lines into the list that the drawing type reads. No default colour is set here, so
// lines without a colour of their own come out in the rule's initial red.
ColourRule Pairs(RuleDrawing type, std::vector<std::string> lines, uint8_t zOrder = 0) {
  ColourRule rule;
  rule.drawing = type;
  (type == RuleDrawing::BeginEnd ? rule.beginEndPairs : rule.lineEndStarts) = std::move(lines);
  rule.zOrder = zOrder;
  return rule;
}

TEST(ColourRunsTest, WeekdayNamesWinOverTheirLastCharacterByZOrder) {
  // 星期一 takes bytes 0 to 5, the blank byte 6 and the single 一 bytes 7 and 8. The rule for 一 also
  // matches bytes 4 and 5, but at Z order 0 it loses them to the weekday name at 1.
  const std::string text = Big5Bytes("星期一 一");
  EXPECT_EQ(FindColourRuns(MainWindowMemoRules(), text, Whole(text)),
            (std::vector<ColourRun>{{0, 5, rgb::Lime, 1, true}, {7, 8, rgb::Aqua, 0, true}}));
}

TEST(ColourRunsTest, BetweenEqualZOrdersTheLaterRuleWins) {
  const std::string text = "xABx";
  const ColourRule red = Keywords({"AB"}, rgb::Red), blue = Keywords({"B"}, rgb::Blue);
  // Both rules match byte 2. Blue is listed later and takes it, which cuts the red run down to
  // byte 1.
  EXPECT_EQ(FindColourRuns(ColourRules{red, blue}, text, Whole(text)),
            (std::vector<ColourRun>{{1, 1, rgb::Red, 0, true}, {2, 2, rgb::Blue, 0, true}}));
  // With the order turned round, red covers bytes 1 and 2 and nothing of the blue run is left.
  EXPECT_EQ(FindColourRuns(ColourRules{blue, red}, text, Whole(text)),
            (std::vector<ColourRun>{{1, 2, rgb::Red, 0, true}}));
  // A higher Z order listed first still wins.
  const ColourRule high = Keywords({"AB"}, rgb::Red, 3);
  EXPECT_EQ(FindColourRuns(ColourRules{high, blue}, text, Whole(text)),
            (std::vector<ColourRun>{{1, 2, rgb::Red, 3, true}}));
}

TEST(ColourRunsTest, AWholeWordKeywordNeedsNoLetterOnEitherSide) {
  // Digits and "_" do not count as letters here, so "1AB2" and "AB_" are coloured. The keyword
  // "ab" matches "AB" because the rule ignores case.
  const ColourRules rules{Keywords({"ab"}, rgb::Red, 0, false)};
  const struct {
    const char* text;
    bool coloured;
  } cases[] = {
      {"ab", true},   {"xaby", false}, {"1AB2", true}, {"xAB", false}, {"AB_", true},
      {"@AB", false},  // "@" counts as a letter
      {"[AB]", true},  {"`ab{", true}, {"ZAB", false}, {"ABz", false},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    EXPECT_EQ(!FindColourRuns(rules, text, Whole(text)).empty(), c.coloured) << c.text;
  }
  // Part of a word: found anywhere.
  const std::string text = "xaby";
  EXPECT_EQ(FindColourRuns(ColourRules{Keywords({"ab"}, rgb::Red)}, text, Whole(text)),
            (std::vector<ColourRun>{{1, 2, rgb::Red, 0, true}}));
}

TEST(ColourRunsTest, CaseCountsOnlyWhenTheRuleSaysSo) {
  const std::string text = "Ab aB";
  ColourRule rule = Keywords({"ab"}, rgb::Red);
  EXPECT_EQ(FindColourRuns(ColourRules{rule}, text, Whole(text)).size(), 2u);
  rule.caseSensitive = true;
  rule.keywords = {"aB"};
  // Only the exact spelling "aB" at bytes 3 and 4 matches now; "Ab" at bytes 0 and 1 no longer
  // does.
  EXPECT_EQ(FindColourRuns(ColourRules{rule}, text, Whole(text)), (std::vector<ColourRun>{{3, 4, rgb::Red, 0, true}}));
  // 兀 is A4 61: its second byte is no letter "a" to upper-case, so "A" is not found in it.
  const std::string chinese = Big5Bytes("兀");
  EXPECT_TRUE(FindColourRuns(ColourRules{Keywords({"a"}, rgb::Red)}, chinese, Whole(chinese)).empty());
}

TEST(ColourRunsTest, KeywordsAreMatchedOnBytes) {
  // 一 is A4 40: between the second byte of 星 (AC 50) and "@" it is not found, but the bytes
  // 50 A4 of "星一" are, when a keyword holds them.
  const std::string text = Big5Bytes("星一");
  // Prepared by hand, since rule lines are UTF-8 text and a "P" (50) followed by a lone A4 cannot
  // be written in one.
  PreparedRule rule;
  rule.type = RuleDrawing::Keywords;
  rule.partWord = true;
  rule.keywords = {{"P\xA4", rgb::Red}};
  EXPECT_EQ(RuleRuns(rule, text, Whole(text)), (std::vector<ColourRun>{{1, 2, rgb::Red, 0, true}}));
}

TEST(ColourRunsTest, ADisabledRuleFindsNothing) {
  const std::string text = "abc";
  ColourRule rule = Keywords({"b"}, rgb::Red);
  rule.enabled = false;
  EXPECT_TRUE(FindColourRuns(ColourRules{rule}, text, Whole(text)).empty());
  // The pair would cover all of "abc" if the rule were enabled, so the empty result comes from the
  // switch alone.
  rule = Pairs(RuleDrawing::BeginEnd, {"a;c"});
  rule.enabled = false;
  EXPECT_TRUE(FindColourRuns(ColourRules{rule}, text, Whole(text)).empty());
}

TEST(ColourRunsTest, APairRunsFromItsStartWordToTheNextEndWordOverLines) {
  const ColourRules rules{Pairs(RuleDrawing::BeginEnd, {"公元;);yellow"})};
  // The first 公元 starts at byte 0 and the ")" is byte 20, past a line break at byte 9. The last 公元
  // at byte 22 has no ")" after it and gives no run.
  const std::string text = Big5Bytes("公元 1998\n年 (戊寅年)\n公元");
  EXPECT_EQ(FindColourRuns(rules, text, Whole(text)), (std::vector<ColourRun>{{0, 20, rgb::Yellow, 0, false}}));
  // Without a ")" in the scanned text nothing is coloured by it.
  const std::string open = Big5Bytes("公元 1998 年\n(戊寅年\n");
  EXPECT_TRUE(FindColourRuns(rules, open, Whole(open)).empty());
  // The same when the ")" lies beyond the scan range.
  EXPECT_TRUE(FindColourRuns(rules, text, {0, 19}).empty());
}

TEST(ColourRunsTest, AnOpenPairEndsTheRulesSearch) {
  const ColourRules rules{Pairs(RuleDrawing::BeginEnd, {"<;>;red", "[;];blue"})};
  // The "<" at byte 4 finds no ">" after it, and the search stops there. The "[c]" at bytes 7 to 9
  // therefore stays uncoloured, although its own pair is complete.
  const std::string text = "<a> <b [c]";
  EXPECT_EQ(FindColourRuns(rules, text, Whole(text)), (std::vector<ColourRun>{{0, 2, rgb::Red, 0, false}}));
}

TEST(ColourRunsTest, TheEarliestStartWordWinsAndAtOnePlaceTheEarlierEntry) {
  // Pair words are matched with their exact case: "Y" passes over the "y" at byte 5 and ends at
  // byte 6, and "X" passes over the "x" at byte 3 and ends at byte 4.
  const std::string text = "zABxXyY";
  EXPECT_EQ(RuleRuns(PrepareRule(Pairs(RuleDrawing::BeginEnd, {"A;Y;blue", "AB;X;red"})), text, Whole(text)),
            (std::vector<ColourRun>{{1, 6, rgb::Blue, 0, false}}));
  EXPECT_EQ(RuleRuns(PrepareRule(Pairs(RuleDrawing::BeginEnd, {"AB;X;red", "A;Y;blue"})), text, Whole(text)),
            (std::vector<ColourRun>{{1, 4, rgb::Red, 0, false}}));
  // "B" at byte 2 lies before "x" at byte 3, so it wins although its entry comes second.
  EXPECT_EQ(RuleRuns(PrepareRule(Pairs(RuleDrawing::BeginEnd, {"x;X;red", "B;y;blue"})), text, Whole(text)),
            (std::vector<ColourRun>{{2, 5, rgb::Blue, 0, false}}));
}

TEST(ColourRunsTest, ThePairSearchGoesOnFromTheByteAfterTheEndWordsFirstByte) {
  const std::string text = "ababa";
  // The first "ab" at byte 0 meets "ba" at byte 1 and runs to byte 2. The search goes on at byte
  // 2, where "ab" starts again and ends with the "ba" at byte 3. Byte 2 is in both runs, as
  // RuleRuns does not separate them.
  EXPECT_EQ(RuleRuns(PrepareRule(Pairs(RuleDrawing::BeginEnd, {"ab;ba"})), text, Whole(text)),
            (std::vector<ColourRun>{{0, 2, rgb::Red, 0, false}, {2, 4, rgb::Red, 0, false}}));
  // The end word is looked for from the byte after the start word's first byte.
  const std::string overlap = "aa";
  // The end word "a" is found at byte 1, inside the start word "aa", so the run is no longer than
  // the start word.
  EXPECT_EQ(RuleRuns(PrepareRule(Pairs(RuleDrawing::BeginEnd, {"aa;a"})), overlap, Whole(overlap)),
            (std::vector<ColourRun>{{0, 1, rgb::Red, 0, false}}));
}

TEST(ColourRunsTest, ALineEndPairRunsToTheLinesEnd) {
  const ColourRules rules{Pairs(RuleDrawing::BeginLineEnd, {"閏;月;red", "#;lime"})};
  // The first run goes from 閏 at byte 1 to the "#" at byte 8, which therefore starts no run of its
  // own. The line break at byte 9 is left out, and the last run ends with the text at byte 13.
  const std::string text = Big5Bytes("x閏五月 #\n#\n閏");
  // "閏;月;red" has no colour but the text "月;red": white.
  EXPECT_EQ(FindColourRuns(rules, text, Whole(text)),
            (std::vector<ColourRun>{{1, 8, rgb::White, 0, false}, {10, 10, rgb::Lime, 0, false}, {12, 13, rgb::White, 0, false}}));
}

TEST(ColourRunsTest, AKeywordRuleWithALineEndListColoursOnlyItsKeywords) {
  const std::string text = Big5Bytes("|閏  五月|");
  const std::vector<ColourRun> runs = FindColourRuns(PhaseTableWindowRules(), text, Whole(text));
  // A run to the line's end would reach the closing "|" at byte 9. These stop at bytes 2 and 8,
  // and the blanks at bytes 3 and 4 stay uncoloured.
  EXPECT_EQ(runs, (std::vector<ColourRun>{{1, 2, rgb::Red, 1, true}, {5, 8, rgb::Aqua, 1, true}}));
}

TEST(ColourRunsTest, TheSelectionHidesTheRunsUnderIt) {
  const std::string text = Big5Bytes("星期一 初一");
  const std::vector<ColourRun> runs =
      FindColourRuns(MainWindowMemoRules(), text, Whole(text), RunOptions{{2, 9}, false});
  // The selection 2 to 9 is half open and covers bytes 2 to 8. It may cut through a word, even
  // through a character: the weekday name keeps bytes 0 and 1, and the aqua run after it keeps 9
  // and 10.
  EXPECT_EQ(runs, (std::vector<ColourRun>{{0, 1, rgb::Lime, 1, true},
                                          {2, 8, RgbColour{}, SelectionZOrder, false},
                                          {9, 10, rgb::Aqua, 0, true}}));
  // A selection reaching out of the scan range counts only within it.
  EXPECT_EQ(FindColourRuns(MainWindowMemoRules(), text, {0, 6}, RunOptions{{4, 100}, false}).back(),
            (ColourRun{4, 5, RgbColour{}, SelectionZOrder, false}));
}

TEST(ColourRunsTest, TabsAreRunsOfTheirOwnWhenTheViewTakesThem) {
  const std::string text = "1\t2";
  const ColourRules rules{Pairs(RuleDrawing::BeginEnd, {"1;2"})};
  EXPECT_EQ(FindColourRuns(rules, text, Whole(text)), (std::vector<ColourRun>{{0, 2, rgb::Red, 0, false}}));
  // The tab at byte 1 has a Z order above the pair's, so the one run over three bytes falls into
  // two with the tab between them.
  EXPECT_EQ(FindColourRuns(rules, text, Whole(text), RunOptions{{}, true}),
            (std::vector<ColourRun>{{0, 0, rgb::Red, 0, false},
                                    {1, 1, RgbColour{}, TabZOrder, false},
                                    {2, 2, rgb::Red, 0, false}}));
}

TEST(ColourRunsTest, ThePartlyVisibleLastLineIsNotScanned) {
  // The lines start at bytes 0, 3, 6 and 9, and the text has 12 bytes. The line numbers passed to
  // LineScanRange count from 0, and the last one is itself left out.
  const std::string text = "ab\ncd\nef\n(g)";
  EXPECT_EQ(LineScanRange(text, 0, 2, 1).begin, 0u);
  EXPECT_EQ(LineScanRange(text, 0, 2, 1).end, 6u);  // lines 0 and 1 with the break after line 1
  EXPECT_EQ(LineScanRange(text, 1, 3, 1).begin, 3u);
  EXPECT_EQ(LineScanRange(text, 1, 3, 2).begin, 0u);  // maxHeight looks one line further up
  // Going further up than the first line stops at byte 0.
  EXPECT_EQ(LineScanRange(text, 1, 3, 5).begin, 0u);
  // A maxHeight of 0 starts at the first line asked for, just as 1 does.
  EXPECT_EQ(LineScanRange(text, 1, 99, 0).begin, 3u);
  EXPECT_EQ(LineScanRange(text, 1, 99, 1).end, text.size());
  // With the first line also the last, only a partly visible line is left, and nothing is scanned.
  EXPECT_TRUE(LineScanRange(text, 2, 2, 1).empty());
  EXPECT_TRUE(LineScanRange(text, 9, 12, 1).empty());
  const ColourRules rules{Keywords({"e", "g"}, rgb::Red), Pairs(RuleDrawing::BeginEnd, {"(;)"})};
  EXPECT_EQ(FindColourRuns(rules, text, LineScanRange(text, 1, 3, 1)), (std::vector<ColourRun>{{6, 6, rgb::Red, 0, true}}));
  EXPECT_TRUE(FindColourRuns(rules, text, LineScanRange(text, 1, 2, 1)).empty());
  EXPECT_EQ(FindColourRuns(rules, text, LineScanRange(text, 3, 4, 1)),
            (std::vector<ColourRun>{{9, 11, rgb::Red, 0, false}}));  // the later pair takes the "g"
}

// Any bytes, any range, any rule lines: the runs stay inside the text and the scan range.
TEST(ColourRunsTest, HostileInputsStayInRange) {
  ColourRules rules = MainWindowMemoRules();
  // Half characters, bare separators and an empty word, at the extreme Z order 255, so that they
  // also compete with the selection and tab runs.
  rules.push_back(Keywords({"\xA4", "\xFF\xFF", ";", " ;", "", "\x81"}, rgb::Red, 255, false));
  rules.push_back(Pairs(RuleDrawing::BeginEnd, {"\xA4;\xA4", ";;;", "\n;\n", "x;;", "\x81\x40;\xFE"}, 254));
  rules.push_back(Pairs(RuleDrawing::BeginLineEnd, {";", ";;", "\n", "\r;red", "\xFE"}, 1));
  // A rule of type Events with no lists filled, to see that the search copes with it next to the
  // other types.
  ColourRule eventRule;
  eventRule.drawing = RuleDrawing::Events;
  rules.push_back(eventRule);
  const std::vector<PreparedRule> prepared = PrepareRules(rules);
  // A fixed seed gives the same texts and ranges on each execution, so a failing round can be
  // repeated. The unsigned arithmetic wraps at 32 bits, which is well defined.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  const char alphabet[] = "\xA4\x40\x50\xAC\xB6\x7C\n\r\t;()1/ aA@\xFF\x81\xFE";
  for (int round = 0; round < 2000; ++round) {
    std::string text(next() % 40, '\0');
    // The low bits of this kind of generator repeat after few steps, hence the shift by 8. The "-
    // 1" keeps the literal's terminating zero out of the alphabet.
    for (char& c : text) c = alphabet[(next() >> 8) % (sizeof alphabet - 1)];
    // Both ends are drawn independently: the range may be empty, reversed or lie beyond the text,
    // which has at most 39 bytes.
    const ByteRange scan{next() % 50, next() % 50};
    const RunOptions options{{next() % 60, next() % 60}, (next() & 1) != 0};
    size_t last = 0;
    for (const ColourRun& run : FindColourRuns(prepared, text, scan, options)) {
      ASSERT_LE(run.start, run.end);
      ASSERT_LT(run.end, text.size());
      ASSERT_GE(run.start, scan.begin);
      ASSERT_LT(run.end, scan.end);
      // last is one past the previous run's end, so a run may start exactly there but not before
      // it. It is at least 1 after the first run, which leaves 0 to mean that no run has been seen
      // yet.
      ASSERT_TRUE(last == 0 || run.start >= last);
      last = run.end + 1;
    }
    (void)LineScanRange(text, static_cast<int>(next() % 8) - 2, static_cast<int>(next() % 8) - 2,
                        static_cast<int>(next() % 4) - 1);
  }
  // A range of ten bytes over an empty text: the range must be cut to the text before anything is
  // read.
  EXPECT_TRUE(FindColourRuns(prepared, "", {0, 10}).empty());
}

}  // namespace
}  // namespace tavoli
