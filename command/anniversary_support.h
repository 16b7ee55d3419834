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
// it, without --to the nine after --from, each kept within lowest..highest. None after the
// usage failure or refusal, with status set.
struct YearWindow {
  int first = 0;
  int last = 0;
};
std::optional<YearWindow> WindowOf(const ParsedArguments& args, const Subcommand& command, int lowest, int highest,
                                   const std::string& rangeRefusal, int& status);

// The entries of an anniversary file: one NAME:MONTH:DAY[:leap] a line, UTF-8 (a byte-order mark
// at its start is skipped), blank lines and lines whose first non-blank character is # left out.
// None after the refusal naming the file and its line, with status set.
std::optional<std::vector<NamedAnniversary>> ReadAnniversaryFile(const std::string& path, AnniversaryRule rule,
                                                                 const Subcommand& command, int& status);

// "2027-06-05 星期六 丁未年五月初一 (該年沒有閏五月)".
std::string OccurrenceLine(const Anniversary& anniversary, const AnniversaryOccurrence& occurrence);
std::string OccurrenceJson(const Anniversary& anniversary, const AnniversaryOccurrence& occurrence);
std::string AnniversaryJson(const Anniversary& anniversary);

}  // namespace tavoli::command
