/*
 * Finds the coloured runs of a text in two stages: collecting candidates, then deciding each byte
 * between them. FindColourRuns clips the scan range, gathers tab runs, the runs of each rule and
 * last the selection, and hands the list to ResolveOverlaps. The order of collection matters,
 * since a later run wins at equal Z order. Rules search a cut-out of the text, so scan.begin is
 * added back to every position, and a run's end is its last byte whereas a ByteRange ends one past
 * it.
 */
#include "desktop/pure/colour_runs.h"

#include <algorithm>
#include <limits>
#include <string>

namespace tavoli {
namespace {

// "@", "A" to "Z" and "a" to "z" as bytes: a keyword next to one is part of a longer word.
bool IsLetterByte(unsigned char b) { return (b >= 64 && b <= 90) || (b >= 97 && b <= 122); }

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Also turns a reversed or out-of-range request into an empty one, so the later substr calls
// cannot throw: with 10 bytes of text, 12 .. 20 becomes 10 .. 10.
ByteRange Clipped(ByteRange range, size_t textSize) {
  range.end = std::min(range.end, textSize);
  range.begin = std::min(range.begin, range.end);
  return range;
}

void KeywordRuns(const PreparedRule& rule, std::string_view text, ByteRange scan, std::vector<ColourRun>& runs) {
  std::string upper;
  std::string_view scanned = text.substr(scan.begin, scan.end - scan.begin);
  // Upper-casing keeps the length, so positions found in the copy hold for the original text.
  if (!rule.keyCase) {
    upper = UpperCaseAsciiLetters(std::string(scanned));
    scanned = upper;
  }
  for (const KeywordEntry& keyword : rule.keywords) {
    // An empty word would be found again at the same position without end.
    if (keyword.word.empty()) continue;
    // The search resumes behind the whole word, even after a rejected match, so "aa" is found once
    // in "aaa".
    for (size_t at = scanned.find(keyword.word); at != std::string_view::npos;
         at = scanned.find(keyword.word, at + keyword.word.size())) {
      const size_t after = at + keyword.word.size();
      // Neighbours are looked up within the scan range only; a word at its edge counts as free on
      // that side.
      if (!rule.partWord) {
        const bool letterBefore = at > 0 && IsLetterByte(static_cast<unsigned char>(scanned[at - 1]));
        const bool letterAfter = after < scanned.size() && IsLetterByte(static_cast<unsigned char>(scanned[after]));
        if (letterBefore || letterAfter) continue;
      }
      runs.push_back({scan.begin + at, scan.begin + after - 1, keyword.colour, rule.zOrder, true});
    }
  }
}

// Walks the text once with all entries competing for the next start, so a start word inside a run
// already found normally opens nothing.
void PairRuns(const PreparedRule& rule, std::string_view text, ByteRange scan, std::vector<ColourRun>& runs) {
  const std::string_view scanned = text.substr(scan.begin, scan.end - scan.begin);
  const bool toLineEnd = rule.type == RuleDrawing::BeginLineEnd;
  size_t from = 0;
  while (from < scanned.size()) {
    // The earliest start word; at one position the entry listed first.
    const PairEntry* found = nullptr;
    size_t at = std::string_view::npos;
    for (const PairEntry& entry : rule.pairs) {
      if (entry.start.empty()) break;
      const size_t position = scanned.find(entry.start, from);
      // npos is the largest value, so a word not found never wins, and the strict comparison keeps
      // the earlier entry on a tie.
      if (position < at) {
        at = position;
        found = &entry;
      }
    }
    if (found == nullptr) return;
    if (toLineEnd) {
      // The break itself stays uncoloured: with start "ab" in "abcd\nef" the run is 0 .. 3 and the
      // search goes on at 5.
      size_t lineBreak = at + found->start.size();
      while (lineBreak < scanned.size() && !IsLineBreak(scanned[lineBreak])) ++lineBreak;
      runs.push_back({scan.begin + at, scan.begin + lineBreak - 1, found->colour, rule.zOrder, false});
      from = lineBreak + 1;
      continue;
    }
    if (found->end.empty()) return;
    // Searching from at + 1 stops a start word from closing itself when both words are equal, but
    // lets the two overlap: "ab" and "bc" colour all of "abc".
    const size_t endWord = scanned.find(found->end, at + 1);
    if (endWord == std::string_view::npos) return;  // an open pair ends the rule's search
    runs.push_back({scan.begin + at, scan.begin + endWord + found->end.size() - 1, found->colour, rule.zOrder, false});
    // One byte on, a one-byte end word cannot open the next pair: with "|" as both words, "|x|y|"
    // gives only 0 .. 2, as the "|" at 4 stays open.
    from = endWord + 1;
  }
}

}  // namespace

ByteRange LineScanRange(std::string_view text, int firstVisibleLine, int firstPartlyVisibleLine, int keyMaxHeight) {
  const int firstLine = std::max(0, firstVisibleLine - (std::max(keyMaxHeight, 1) - 1));
  if (firstPartlyVisibleLine <= firstLine) return {};
  // The offset where a line begins; the end of the text for a line past the last one.
  auto lineStart = [text](int line) {
    size_t at = 0;
    for (; line > 0; --line) {
      at = text.find('\n', at);
      if (at == std::string_view::npos) return text.size();
      ++at;
    }
    return at;
  };
  return {lineStart(firstLine), lineStart(firstPartlyVisibleLine)};
}

std::vector<ColourRun> RuleRuns(const PreparedRule& rule, std::string_view text, ByteRange scan) {
  std::vector<ColourRun> runs;
  // Clipped here as well, because this function can be called directly with any range.
  scan = Clipped(scan, text.size());
  if (!rule.enabled || scan.empty()) return runs;
  switch (rule.type) {
    case RuleDrawing::Keywords:
      KeywordRuns(rule, text, scan, runs);
      break;
    case RuleDrawing::BeginEnd:
    case RuleDrawing::BeginLineEnd:
      PairRuns(rule, text, scan, runs);
      break;
    case RuleDrawing::Events:
      break;  // drawn by an event this program never sets
  }
  return runs;
}

// Works on one cell per byte from the first run's start to the last one's end. Red 0 .. 4 at Z
// order 1 and blue 2 .. 3 at 2 come out as red 0 .. 1, blue 2 .. 3 and red 4 .. 4.
std::vector<ColourRun> ResolveOverlaps(const std::vector<ColourRun>& collected) {
  std::vector<ColourRun> resolved;
  if (collected.empty()) return resolved;
  size_t first = std::numeric_limits<size_t>::max();
  size_t last = 0;
  for (const ColourRun& run : collected) {
    first = std::min(first, run.start);
    last = std::max(last, run.end);
  }
  struct ColourCell {
    bool taken = false;
    ColourRun run;
  };
  std::vector<ColourCell> cells(last - first + 1);
  for (const ColourRun& run : collected) {
    for (size_t i = run.start; i <= run.end; ++i) {
      ColourCell& cell = cells[i - first];
      if (!cell.taken || run.zOrder >= cell.run.zOrder) cell = {true, run};
    }
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const ColourCell& cell = cells[i];
    if (!cell.taken) continue;
    if (!resolved.empty()) {
      ColourRun& previous = resolved.back();
      // Touching runs alike in colour, Z order and kind merge here, even if they were found
      // separately.
      if (previous.end + 1 == first + i && previous.colour == cell.run.colour &&
          previous.zOrder == cell.run.zOrder && previous.keyword == cell.run.keyword) {
        previous.end = first + i;
        continue;
      }
    }
    resolved.push_back({first + i, first + i, cell.run.colour, cell.run.zOrder, cell.run.keyword});
  }
  return resolved;
}

std::vector<ColourRun> FindColourRuns(const std::vector<PreparedRule>& rules, std::string_view text,
                                      ByteRange scan, const RunOptions& options) {
  scan = Clipped(scan, text.size());
  std::vector<ColourRun> collected;
  if (scan.empty()) return collected;
  if (options.tabsAccepted) {
    for (size_t i = scan.begin; i < scan.end; ++i) {
      if (text[i] == '\t') collected.push_back({i, i, RgbColour{}, TabZOrder, false});
    }
  }
  for (const PreparedRule& rule : rules) {
    std::vector<ColourRun> runs = RuleRuns(rule, text, scan);
    collected.insert(collected.end(), runs.begin(), runs.end());
  }
  // Nothing outside the scan range is painted, so the selection counts only within it.
  const ByteRange selected{std::max(options.selection.begin, scan.begin), std::min(options.selection.end, scan.end)};
  // A selection outside the scan range leaves the bounds crossed or equal, which empty() catches
  // before end - 1 is taken.
  if (!selected.empty()) collected.push_back({selected.begin, selected.end - 1, RgbColour{}, SelectionZOrder, false});
  return ResolveOverlaps(collected);
}

// Prepares the tables anew on each call; for repeated searches prepare once and use the other
// overload.
std::vector<ColourRun> FindColourRuns(const ColourRules& rules, std::string_view text, ByteRange scan,
                                      const RunOptions& options) {
  return FindColourRuns(PrepareRules(rules), text, scan, options);
}

}  // namespace tavoli
