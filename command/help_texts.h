#pragma once
// The usage lines and --help texts of the command and its subcommands.
#include <string>

namespace tavoli::command {

struct SubcommandHelp {
  std::string name;
  std::string usage;  // "tavoli lunar YEAR MONTH DAY [--leap] [--json]"
  std::string text;   // the rest of --help
};

const SubcommandHelp* FindHelp(const std::string& name);
std::string TopUsage();
std::string TopHelp();
std::string VersionText();

}  // namespace tavoli::command
