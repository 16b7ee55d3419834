#pragma once
// The prepared form of a colouring rule: its keywords, or its start and end words, in the Big5
// bytes of the text they are looked for in, each with its colour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/pure/colour_rules.h"

namespace tavoli {

inline constexpr size_t PairTableCapacity = 40;
inline constexpr size_t PairWordBytes = 6;  // three Chinese characters

struct KeywordEntry {
  std::string word;  // Big5; ASCII letters upper-cased when the rule ignores case; never empty
  RgbColour colour;
};
using KeywordTable = std::vector<KeywordEntry>;

struct PairEntry {
  std::string start;  // Big5, 1..PairWordBytes bytes
  std::string end;    // Big5, 1..PairWordBytes bytes; empty for a start/line-end entry
  RgbColour colour;
};
using PairTable = std::vector<PairEntry>;  // at most PairTableCapacity entries

// "keyword" or "keyword;colour". A line that is blank is passed over; before a ";" the keyword is
// trimmed, a line without one is the keyword as it stands (" 一 " keeps its blanks).
KeywordTable BuildKeywordTable(const std::vector<std::string>& lines, RgbColour defaultColour, bool keyCase);
// "start;end" or "start;end;colour": a start of at least one character before the first ";".
PairTable BuildBeginEndTable(const std::vector<std::string>& lines, RgbColour defaultColour);
// "start" or "start;colour": the start runs to the first ";" after its first character, all the
// rest is the colour ("閏;月;red" has the colour text "月;red", which is white).
PairTable BuildLineEndTable(const std::vector<std::string>& lines, RgbColour defaultColour);

// ASCII letters to upper case; the second byte of a two-byte Big5 character is left as it is.
std::string UpperCaseAsciiLetters(std::string big5);

struct PreparedRule {
  RuleDrawing type = RuleDrawing::BeginEnd;
  uint8_t zOrder = 0;
  bool enabled = true;
  bool partWord = false;
  bool keyCase = false;
  KeywordTable keywords;  // for Keywords
  PairTable pairs;        // for BeginEnd and BeginLineEnd
};

// Only the table of the rule's drawing type is filled; the other lists are ignored.
PreparedRule PrepareRule(const ColourRule& rule);
std::vector<PreparedRule> PrepareRules(const ColourRules& rules);

}  // namespace tavoli
