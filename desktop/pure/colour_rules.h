#pragma once
// The rules of the keyword-colouring view: which pieces of a text are painted in which colour.
// No Qt here, so that the run finding can be tested and fuzzed on its own.
#include <cstdint>
#include <string>
#include <vector>

namespace tavoli {

struct RgbColour {
  uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// How a rule finds its pieces: its keywords, drawing events (left off here), pairs of a start and
// an end word, or a start word and the line's end.
enum class RuleDrawing : uint8_t { Keywords = 0, Events = 1, BeginEnd = 2, BeginLineEnd = 3 };

// List texts are UTF-8 here; they are matched against the Big5 bytes of the text.
struct ColourRule {
  uint8_t zOrder = 0;
  std::vector<std::string> keywords;       // "keyword" or "keyword;colour"
  std::vector<std::string> beginEndPairs;  // "start;end" or "start;end;colour"
  std::vector<std::string> lineEndStarts;  // "start" or "start;colour"
  int maxHeight = 1;
  RuleDrawing drawing = RuleDrawing::BeginEnd;
  bool caseSensitive = false;
  bool enabled = true;
  bool partWord = false;
  RgbColour defaultColour{255, 0, 0};
};

using ColourRules = std::vector<ColourRule>;

}  // namespace tavoli
