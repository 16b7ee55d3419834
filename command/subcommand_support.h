#pragma once
// What every subcommand does alike: --help, the usage failure, the refusal, reading a year.
#include <optional>
#include <ostream>
#include <string>

#include "command/arguments.h"
#include "command/calendar_facts.h"
#include "command/subcommands.h"

namespace tavoli::command {

class Subcommand {
 public:
  Subcommand(std::string name, std::ostream& out, std::ostream& err) : name_(std::move(name)), out_(out), err_(err) {}

  // --help or -h anywhere among the words.
  static bool AsksHelp(const Words& words);
  int Help() const;
  // "tavoli lunar: <problem>" and the usage line, exit 2.
  int BadUsage(const std::string& problem) const;
  // "tavoli lunar: <text>", exit 1.
  int Refuse(const std::string& text) const;

  // A year in -103..11000: none after writing the usage failure (not a number) or the refusal (out
  // of range) and setting status.
  std::optional<int> Year(const std::string& word, int& status) const;
  // Today in Hong Kong: none after writing the refusal for a clock out of range and setting status.
  std::optional<CivilDate> Today(int& status) const;
  // A whole number, named `what` in the usage failure.
  std::optional<int> Number(const std::string& word, const std::string& what, int& status) const;

  std::ostream& out() const { return out_; }

 private:
  std::string name_;
  std::ostream& out_;
  std::ostream& err_;
};

void WriteLines(std::ostream& out, const std::vector<std::string>& lines);

}  // namespace tavoli::command
