// tavoli: the almanac from a shell.
#include <iostream>

#include "command/subcommands.h"

int main(int argc, char** argv) {
  const tavoli::command::Words words(argv + 1, argv + argc);
  const int status = tavoli::command::RunTavoli(words, std::cout, std::cerr);
  std::cout.flush();
  // A standard output that could not take the answer is a failure, not a success.
  if (!std::cout) return status == 0 ? 1 : status;
  return status;
}
