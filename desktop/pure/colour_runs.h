#pragma once
// Which bytes of the visible text the colouring view paints in which colour: the runs of every
// rule within the scanned lines, overlaps decided by Z order. Offsets count the Big5 bytes of the
// whole text; all matching is on bytes, so a match may start on the second byte of a character.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "desktop/pure/colour_rule_tables.h"
#include "desktop/pure/colour_rules.h"

namespace tavoli {

// Z orders with a meaning of their own: these runs are never painted.
inline constexpr uint8_t SelectionZOrder = 254;  // only hides the runs under the selection
inline constexpr uint8_t TabZOrder = 255;

struct ColourRun {
  size_t start = 0;
  size_t end = 0;  // the run's last byte
  RgbColour colour;
  uint8_t zOrder = 0;
  bool keyword = false;  // found as a keyword, not between a start and an end word
  friend bool operator==(const ColourRun&, const ColourRun&) = default;
};

// Bytes begin .. end - 1.
struct ByteRange {
  size_t begin = 0;
  size_t end = 0;
  bool empty() const { return end <= begin; }
};

struct RunOptions {
  ByteRange selection;        // the selected bytes; empty when nothing is selected
  bool tabsAccepted = false;  // the view takes tab characters as text
};

// The bytes of lines (split at "\n") from firstVisibleLine - (keyMaxHeight - 1), never before line
// 0, up to the line firstPartlyVisibleLine, which is left out with every line after it; the end of
// the text when that line does not exist. keyMaxHeight below 1 counts as 1.
ByteRange LineScanRange(std::string_view text, int firstVisibleLine, int firstPartlyVisibleLine, int keyMaxHeight);

// The runs one rule finds in the scan range, in the order found (before overlaps are decided).
std::vector<ColourRun> RuleRuns(const PreparedRule& rule, std::string_view text, ByteRange scan);

// Overlaps decided byte by byte: going through the runs in order, a run takes a byte whose Z
// order is not above its own; then the taken bytes cut into runs of one colour, Z order and kind.
std::vector<ColourRun> ResolveOverlaps(const std::vector<ColourRun>& collected);

// The runs of the scan range in text order: tabs (as TabZOrder runs, when accepted), every enabled
// rule in order, the selection (as a SelectionZOrder run), overlaps decided.
std::vector<ColourRun> FindColourRuns(const std::vector<PreparedRule>& rules, std::string_view text,
                                      ByteRange scan, const RunOptions& options = {});
std::vector<ColourRun> FindColourRuns(const ColourRules& rules, std::string_view text, ByteRange scan,
                                      const RunOptions& options = {});

}  // namespace tavoli
