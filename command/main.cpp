// tavoli: the almanac from a shell.
#include <iostream>

#include "command/arguments.h"
#include "command/subcommands.h"

int main(int argc, char** argv) {
  const tavoli::command::Words words(argv + 1, argv + argc);
  const int status = tavoli::command::RunTavoli(words, std::cout, std::cerr);
  std::cout.flush();
  // An answer that did not reach standard output (a full disk, a closed pipe) is no success.
  if (!std::cout) {
    std::cerr << "tavoli: 無法寫入標準輸出\n";
    return status == tavoli::command::Success ? tavoli::command::Refused : status;
  }
  return status;
}
