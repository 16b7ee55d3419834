#pragma once
// The subcommands of tavoli. Each takes the words after its name, writes its answer to `out` and
// its messages to `err`, and returns the exit status (ExitStatus).
#include <iosfwd>
#include <string>
#include <vector>

namespace tavoli::command {

using Words = std::vector<std::string>;

int RunDate(const Words& words, std::ostream& out, std::ostream& err);
int RunLunar(const Words& words, std::ostream& out, std::ostream& err);
int RunYear(const Words& words, std::ostream& out, std::ostream& err);
int RunMonth(const Words& words, std::ostream& out, std::ostream& err);
int RunIcs(const Words& words, std::ostream& out, std::ostream& err);
int RunAnniversary(const Words& words, std::ostream& out, std::ostream& err);
// Defined by the server (server/).
int RunServe(const Words& words, std::ostream& out, std::ostream& err);

// The whole command: words are argv[1..].
int RunTavoli(const Words& words, std::ostream& out, std::ostream& err);

}  // namespace tavoli::command
