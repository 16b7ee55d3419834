// The command's first word: a subcommand, --help or --version.
#include <ostream>

#include "command/arguments.h"
#include "command/help_texts.h"
#include "command/subcommands.h"

namespace tavoli::command {

// Chooses by the first word alone and passes the others on unread: "date --version" goes to
// RunDate, and the version is written only when --version comes first.
int RunTavoli(const Words& words, std::ostream& out, std::ostream& err) {
  if (words.empty()) {
    err << "tavoli: 需要子命令\n" << TopUsage();
    return BadUsage;
  }
  const std::string& first = words[0];
  // The empty case has returned above, so begin() + 1 is within the vector.
  const Words rest(words.begin() + 1, words.end());
  if (first == "--help" || first == "-h" || first == "help") {
    // "tavoli help date" is "tavoli date --help".
    if (rest.empty()) {
      out << TopHelp();
      return Success;
    }
    // The name is checked before the count, so "help foo bar" complains of foo.
    if (!FindHelp(rest[0])) {
      err << "tavoli: 不明的子命令 '" << rest[0] << "'\n" << TopUsage();
    } else if (rest.size() > 1) {
      err << "tavoli: 多餘的參數 '" << rest[1] << "'\n" << TopUsage();
    } else {
      // The second pass reaches the subcommand itself, which writes its own help; both complaints
      // above fall through to BadUsage instead.
      return RunTavoli({rest[0], "--help"}, out, err);
    }
    return BadUsage;
  }
  if (first == "--version") {
    if (!rest.empty()) {
      err << "tavoli: 多餘的參數 '" << rest[0] << "'\n" << TopUsage();
      return BadUsage;
    }
    out << VersionText();
    return Success;
  }
  if (first == "date") return RunDate(rest, out, err);
  if (first == "lunar") return RunLunar(rest, out, err);
  if (first == "year") return RunYear(rest, out, err);
  if (first == "month") return RunMonth(rest, out, err);
  if (first == "ics") return RunIcs(rest, out, err);
  if (first == "anniversary") return RunAnniversary(rest, out, err);
  if (first == "serve") return RunServe(rest, out, err);
  // Names are compared exactly, so "Date" ends here too.
  err << "tavoli: 不明的子命令 '" << first << "'\n" << TopUsage();
  return BadUsage;
}

}  // namespace tavoli::command
