#pragma once
// The words after a subcommand: its flags (--json), its options with a value (--from 1998 or
// --from=1998, -o FILE) and its positional arguments, checked against what the subcommand takes.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "system/outcome.h"

namespace tavoli::command {

enum ExitStatus { Success = 0, Refused = 1, BadUsage = 2 };

// Why a subcommand stops short: its exit status (BadUsage for words it does not take, Refused for
// a date, year or file it cannot use) and what was wrong, naming the word or the file. Written on
// standard error after the subcommand's name, a usage failure with the usage line after it.
struct CommandFailure {
  ExitStatus status = Refused;
  std::string message;
};
inline CommandFailure UsageFailure(std::string problem) { return {BadUsage, std::move(problem)}; }
inline CommandFailure RefusalFailure(std::string text) { return {Refused, std::move(text)}; }

// A value, or the failure that stopped the subcommand.
template <class T = Done>
using Checked = Outcome<T, CommandFailure>;

struct AcceptedArguments {
  std::set<std::string> flags;         // "--json"
  std::set<std::string> valueOptions;  // "--from", "-o"
  // Other names of an option or flag ("--output" for "-o"): the value is kept under the name it
  // stands for, so that the last of them given wins.
  std::map<std::string, std::string> aliases = {};
};

struct ParsedArguments {
  std::set<std::string> flags;
  std::map<std::string, std::string> values;   // the last value of each option
  std::map<std::string, std::vector<std::string>> lists;  // every value of each, in order
  std::vector<std::string> positional;
  bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

// "--" ends the options; a word starting with "-" followed by a digit is a (negative) number.
// A usage failure names the word that is not taken, or the option without its value.
Checked<ParsedArguments> ParseArguments(const std::vector<std::string>& words, const AcceptedArguments& accepted);

// A whole decimal integer ("-103", "2027"); none for anything else. One beyond what an int holds
// is held at the int's end of its sign, outside every range the command takes.
std::optional<int> ParseInt(const std::string& text);

struct DateWord {
  int year = 0;
  int month = 0;
  int day = 0;
};
// "1998-06-24", "-103-3-1": a year with an optional sign, then a month
// and a day of one or two digits; none for anything else. Whether the date exists is not asked.
std::optional<DateWord> ParseIsoDate(const std::string& text);

}  // namespace tavoli::command
