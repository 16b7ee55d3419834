#pragma once
// What every subcommand does alike: --help, writing its failure, reading numbers, years and today.
#include <ostream>
#include <string>
#include <string_view>

#include "command/arguments.h"
#include "command/calendar_facts.h"
#include "command/subcommands.h"

namespace tavoli::command {

class Subcommand {
 public:
  Subcommand(std::string name, std::ostream& out, std::ostream& err) : name_(std::move(name)), out_(out), err_(err) {}

  // --help or -h anywhere among the words.
  static bool AsksHelp(const Words& words);
  // Writes the help on standard output.
  Checked<> Help() const;
  // The exit status of what the subcommand did: Success, or that of its failure, written as
  // "tavoli lunar: <message>" with the usage line after a usage failure.
  int Finish(const Checked<>& done) const;

  std::ostream& out() const { return out_; }

 private:
  std::string name_;
  std::ostream& out_;
  std::ostream& err_;
};

// "<word>: <the refusal's text>", exit 1.
CommandFailure RefusalOf(std::string_view word, Refusal refusal);
// A whole number, named `what` in the usage failure.
Checked<int> ReadNumber(const std::string& word, const std::string& what);
// A year in -103..11000: a usage failure for a word that is not a number, the library's refusal
// for a year out of range.
Checked<int> ReadYear(const std::string& word);
// Today in Hong Kong, refused for a clock out of range.
Checked<CivilDate> ReadToday();

void WriteLines(std::ostream& out, const std::vector<std::string>& lines);

}  // namespace tavoli::command
