// The colouring engine on any rules and any text: the input is split at the first two bytes 0x00
// into rule lines (one rule per "\x01"-separated block: its first byte picks the drawing type,
// Z order and flags, its lines are its lists) and the text, whose lines the view would show.
// Every run must lie inside the scanned range, in text order, without overlaps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/pure/colour_name_parser.h"
#include "desktop/pure/colour_runs.h"
#include "fuzz_check.h"

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1) {
    parts.emplace_back(text.substr(from, at - from));
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

tavoli::ColourRules RulesFrom(std::string_view text) {
  tavoli::ColourRules rules;
  for (const std::string& block : Split(text, '\x01')) {
    if (block.empty()) continue;
    const auto flags = static_cast<unsigned char>(block[0]);
    tavoli::ColourRule rule;
    rule.drawing = static_cast<tavoli::RuleDrawing>(flags & 3);
    rule.zOrder = static_cast<uint8_t>((flags >> 2) & 7);
    rule.partWord = flags & 32;
    rule.caseSensitive = flags & 64;
    rule.enabled = !(flags & 128);
    rule.maxHeight = flags % 5;
    std::vector<std::string> lines = Split(std::string_view(block).substr(1), '\n');
    rule.keywords = lines;
    rule.beginEndPairs = lines;
    rule.lineEndStarts = lines;
    rules.push_back(rule);
  }
  return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavoli;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\0');
  const std::string_view ruleText = input.substr(0, cut);
  const std::string_view text = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

  // Any text is a colour or white; the parser never reads past it.
  (void)ColourNameParser(ruleText.substr(0, 24));

  const ColourRules rules = RulesFrom(ruleText);
  const int lines = static_cast<int>(Split(text, '\n').size());
  const int first = size > 0 ? data[0] % (lines + 1) : 0;
  const int partly = size > 1 ? first + data[1] % (lines + 2) : lines;
  const ByteRange scan = LineScanRange(text, first, partly, rules.empty() ? 1 : rules.front().maxHeight);
  fuzz::Check(scan.begin <= text.size() && scan.end <= text.size(), "scan range outside the text");

  RunOptions options;
  options.tabsAccepted = size > 2 && (data[2] & 1);
  if (size > 4) options.selection = {data[3] % (text.size() + 1), data[4] % (text.size() + 1)};
  const std::vector<ColourRun> runs = FindColourRuns(rules, text, scan, options);

  size_t next = scan.begin;
  for (const ColourRun& run : runs) {
    const std::string where = std::to_string(run.start) + ".." + std::to_string(run.end) + " in " +
                              std::to_string(scan.begin) + ".." + std::to_string(scan.end);
    fuzz::Check(run.start <= run.end, "a run ends before it starts", where);
    fuzz::Check(run.start >= next, "runs out of order or overlapping", where);
    fuzz::Check(run.start >= scan.begin && run.end < scan.end, "a run outside the scan range", where);
    next = run.end + 1;
  }
  return 0;
}
