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

enum class TKeyDrawingType : uint8_t { dtKeyShow = 0, dtEventDraw = 1, dtBeginEnd = 2, dtBeginLineEnd = 3 };

// List texts are UTF-8 here; they are matched against the Big5 bytes of the text.
struct TColorRule {
  uint8_t ZOrder = 0;
  std::string IntChar;
  std::vector<std::string> Keywords;       // "keyword" or "keyword;colour"
  std::vector<std::string> KeyBegEndLst;   // "start;end" or "start;end;colour"
  std::vector<std::string> KeyLineEndLst;  // "start" or "start;colour"
  int KeyMaxHeight = 1;
  TKeyDrawingType KeyDrawingType = TKeyDrawingType::dtBeginEnd;
  bool KeyCase = false;
  bool Enabled = true;
  bool PartWord = false;
  RgbColour DefKeyColor{255, 0, 0};
  RgbColour KeySelColor{255, 255, 0};
};

using TDrawRules = std::vector<TColorRule>;

}  // namespace tavoli
