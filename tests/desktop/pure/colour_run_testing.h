#pragma once
// Helpers for the colouring tests: Big5 texts written in UTF-8, and runs written as the text they
// cover, so a failure names the characters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "almanac/big5.h"
#include "desktop/pure/colour_runs.h"
#include "tests/support/big5_text.h"

namespace tavoli {

inline std::ostream& operator<<(std::ostream& out, const RgbColour& c) {
  return out << "rgb(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")";
}

inline std::ostream& operator<<(std::ostream& out, const ColourRun& run) {
  return out << "[" << run.start << "," << run.end << "] " << run.colour << " z" << int(run.zOrder)
             << (run.keyword ? " keyword" : "");
}

namespace testing {


// The whole of a Big5 text as one scan range.
inline ByteRange Whole(const std::string& big5) { return {0, big5.size()}; }

// The runs of rules over one line, the whole line scanned.
inline std::vector<ColourRun> LineRuns(const ColourRules& rules, const std::string& utf8Line) {
  const std::string line = Big5Bytes(utf8Line);
  return FindColourRuns(rules, line, Whole(line));
}

}  // namespace testing
}  // namespace tavoli
