#pragma once
// What `tavoli anniversary` and `tavoli ics --anniversary` share: the rule's flags, the window of
// years left out, the anniversary file, the lines and JSON of the occurrences.
#include <optional>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/subcommand_support.h"
#include "tavoli/tavoli.h"

namespace tavoli::command {

// --next-day and --ordinary-month.
AnniversaryRule RuleOf(const ParsedArguments& args);

// The years first..last of --from and --to: without them this Hong Kong year and the nine after
// it, without --to the nine after --from, each kept within the span, whose check refuses a year
// beyond it.
struct YearWindow {
  int first = 0;
  int last = 0;
};
struct YearSpan {
  int lowest = 0;
  int highest = 0;
  Result<int> (*check)(int year) = nullptr;
};
Checked<YearWindow> WindowOf(const ParsedArguments& args, const YearSpan& span);
// The span of the years the library compiles.
YearSpan CompiledYears();

// The entries of an anniversary file: one NAME:MONTH:DAY[:leap] a line, UTF-8 (a byte-order mark
// at its start is skipped), blank lines and lines whose first non-blank character is # left out.
// A refusal names the file, or the file and its line.
Checked<std::vector<NamedAnniversary>> ReadAnniversaryFile(const std::string& path, AnniversaryRule rule);

// "2027-06-05 星期六 丁未年五月初一 (該年沒有閏五月)".
std::string OccurrenceLine(const Anniversary& anniversary, const AnniversaryOccurrence& occurrence);
std::string OccurrenceJson(const Anniversary& anniversary, const AnniversaryOccurrence& occurrence);
std::string AnniversaryJson(const Anniversary& anniversary);

}  // namespace tavoli::command
