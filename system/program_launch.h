#pragma once
// Starting a program (lp) with its input and waiting for it, without a shell: the program is found
// on PATH as execvp finds it, reads the bytes given on its standard input, writes its standard
// output to /dev/null, and what it says on its standard error is kept, so that the caller can tell
// the user the program's own reason for a refusal.
#include <string>
#include <string_view>
#include <vector>

namespace tavoli {

// How the run ended, kept whole rather than as a Failure: what counts as failing, and how it is
// told, is the caller's (the console and the desktop tell lp's end each in its own words).
struct ProgramRun {
  enum class Ending {
    Exited,      // it ran to its end: exitStatus holds its status
    NotFound,    // no such program on PATH
    NotStarted,  // found but could not be started: error says why
    Killed,      // ended by a signal
    Failed,      // the input could not be prepared, or waiting for it failed: error says why
  };
  Ending ending = Ending::Failed;
  int exitStatus = 0;
  int error = 0;
  std::string errorLine;  // the first line it wrote on its standard error, if any

  bool succeeded() const { return ending == Ending::Exited && exitStatus == 0; }
};

// The file `program` stands for, as execvp finds it (a name with a "/" as it is, else the first
// executable file of that name on PATH), or "" when there is none.
std::string FindProgram(const std::string& program);

// Runs program with arguments (argv[0] is program itself) and input on its standard input.
ProgramRun RunWithInput(const std::string& program, const std::vector<std::string>& arguments, std::string_view input);

}  // namespace tavoli
