#pragma once
// The words after a subcommand: its flags (--json), its options with a value (--from 1998 or
// --from=1998, -o FILE) and its positional arguments, checked against what the subcommand takes.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavoli::command {

enum ExitStatus { Success = 0, Refused = 1, BadUsage = 2 };

struct AcceptedArguments {
  std::set<std::string> flags;         // "--json"
  std::set<std::string> valueOptions;  // "--from", "-o"
};

struct ParsedArguments {
  std::set<std::string> flags;
  std::map<std::string, std::string> values;
  std::vector<std::string> positional;
  std::string error;  // what was wrong, naming the argument; empty when all was well
  bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

// "--" ends the options; a word starting with "-" followed by a digit is a (negative) number.
ParsedArguments ParseArguments(const std::vector<std::string>& words, const AcceptedArguments& accepted);

// A whole decimal integer ("-103", "2027"), at most 9 digits; none for anything else.
std::optional<int> ParseInt(const std::string& text);

struct DateWord {
  int year = 0;
  int month = 0;
  int day = 0;
};
// "1998-06-24", "-103-3-1": a year of at most six characters with an optional sign, then a month
// and a day of one or two digits; none for anything else. Whether the date exists is not asked.
std::optional<DateWord> ParseIsoDate(const std::string& text);

}  // namespace tavoli::command
