/*
 * Turns the text lists of colouring rules into tables of Big5 words with colours, so that the run
 * search only has to compare bytes. PrepareRule picks one of three builders by the rule's drawing
 * type, and the builders share the helpers that convert, cut and colour a word. A line that yields
 * no usable word is dropped without a report, so a table may be shorter than its list.
 */
#include "desktop/pure/colour_rule_tables.h"

#include <string_view>

#include "almanac/big5.h"
#include "desktop/pure/colour_name_parser.h"

namespace tavoli {
namespace {

// The Big5 bytes of a list text; a text with no Big5 form could never be found in a Big5 text.
bool ToBig5(std::string_view utf8, std::string& big5) {
  Big5Conversion converted = EncodeBig5(utf8);
  if (!converted) return false;
  big5 = *std::move(converted);
  return true;
}

// A blank colour part means the default, while an unknown name means white: "一;" takes the default
// colour and "一;foo" becomes white.
RgbColour ColourOr(std::string_view text, RgbColour defaultColour) {
  const std::string_view trimmed = TrimBlanks(text);
  return trimmed.empty() ? defaultColour : ColourNameParser(trimmed);
}

std::string CutToPairWord(std::string word) {
  if (word.size() > PairWordBytes) word.resize(PairWordBytes);
  return word;
}

}  // namespace

std::string UpperCaseAsciiLetters(std::string big5) {
  for (size_t i = 0; i < big5.size(); ++i) {
    const auto b = static_cast<unsigned char>(big5[i]);
    // A lead byte in last place is harmless: the extra step only ends the loop.
    if (b >= 0x81 && b <= 0xFE) {
      ++i;  // a lead byte: its trail byte may look like a letter but is not one
    } else if (b >= 'a' && b <= 'z') {
      big5[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return big5;
}

KeywordTable BuildKeywordTable(const std::vector<std::string>& lines, RgbColour defaultColour, bool keyCase) {
  KeywordTable table;
  for (const std::string& line : lines) {
    if (TrimBlanks(line).empty()) continue;
    std::string_view keyword = line;
    RgbColour colour = defaultColour;
    if (const size_t semicolon = line.find(';'); semicolon != std::string::npos) {
      keyword = TrimBlanks(std::string_view(line).substr(0, semicolon));
      colour = ColourOr(std::string_view(line).substr(semicolon + 1), defaultColour);
    }
    KeywordEntry entry{{}, colour};
    // A line such as ";red" has no keyword and is dropped, as an empty word would match at every
    // position.
    if (keyword.empty() || !ToBig5(keyword, entry.word)) continue;
    // The text is put through the same function before the search, so both sides must keep using
    // it or keywords with letters stop matching.
    if (!keyCase) entry.word = UpperCaseAsciiLetters(std::move(entry.word));
    table.push_back(std::move(entry));
  }
  return table;
}

PairTable BuildBeginEndTable(const std::vector<std::string>& lines, RgbColour defaultColour) {
  PairTable table;
  for (const std::string& text : lines) {
    // The limit counts entries kept, not lines read, so dropped lines use up no room.
    if (table.size() == PairTableCapacity) break;
    const std::string_view line = text;
    const size_t first = line.find(';');
    if (first == std::string_view::npos || first == 0) continue;
    const std::string_view rest = line.substr(first + 1);
    const size_t second = rest.find(';');
    // Without a second ";" this takes all the rest: "(;)" gives the end word ")" and the default
    // colour, "(;);aqua" the same word in aqua. Neither word is trimmed.
    const std::string_view endWord = rest.substr(0, second);
    const RgbColour colour =
        second == std::string_view::npos ? defaultColour : ColourOr(rest.substr(second + 1), defaultColour);
    PairEntry entry{{}, {}, colour};
    // An empty end word would be found at once and colour a single byte: such a pair names
    // nothing to colour.
    if (endWord.empty() || !ToBig5(line.substr(0, first), entry.start) || !ToBig5(endWord, entry.end)) continue;
    // Cut only after the conversion, because the limit is in Big5 bytes: four Chinese characters
    // take 8 bytes and keep the first three.
    entry.start = CutToPairWord(std::move(entry.start));
    entry.end = CutToPairWord(std::move(entry.end));
    table.push_back(std::move(entry));
  }
  return table;
}

PairTable BuildLineEndTable(const std::vector<std::string>& lines, RgbColour defaultColour) {
  PairTable table;
  for (const std::string& text : lines) {
    if (table.size() == PairTableCapacity) break;
    const std::string_view line = text;
    if (TrimBlanks(line).empty()) continue;
    // Starting at 1 makes a leading ";" part of the start word, which therefore is never empty:
    // ";;red" colours from ";" in red.
    const size_t semicolon = line.find(';', 1);
    const RgbColour colour =
        semicolon == std::string_view::npos ? defaultColour : ColourOr(line.substr(semicolon + 1), defaultColour);
    PairEntry entry{{}, {}, colour};
    if (!ToBig5(line.substr(0, semicolon), entry.start)) continue;
    entry.start = CutToPairWord(std::move(entry.start));
    table.push_back(std::move(entry));
  }
  return table;
}

// Case folding applies to keywords only; start and end words are matched exactly, whatever keyCase
// says.
PreparedRule PrepareRule(const ColourRule& rule) {
  PreparedRule prepared;
  prepared.type = rule.drawing;
  prepared.zOrder = rule.zOrder;
  prepared.enabled = rule.enabled;
  prepared.partWord = rule.partWord;
  prepared.keyCase = rule.caseSensitive;
  switch (rule.drawing) {
    case RuleDrawing::Keywords:
      prepared.keywords = BuildKeywordTable(rule.keywords, rule.defaultColour, rule.caseSensitive);
      break;
    case RuleDrawing::BeginEnd:
      prepared.pairs = BuildBeginEndTable(rule.beginEndPairs, rule.defaultColour);
      break;
    case RuleDrawing::BeginLineEnd:
      prepared.pairs = BuildLineEndTable(rule.lineEndStarts, rule.defaultColour);
      break;
    case RuleDrawing::Events:
      break;
  }
  return prepared;
}

// Keeps the order and the disabled rules too; order matters because, at equal Z order, the later
// rule wins an overlap.
std::vector<PreparedRule> PrepareRules(const ColourRules& rules) {
  std::vector<PreparedRule> prepared;
  prepared.reserve(rules.size());
  for (const ColourRule& rule : rules) prepared.push_back(PrepareRule(rule));
  return prepared;
}

}  // namespace tavoli
