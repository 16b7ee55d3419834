/*
 * Carries the steps that subcommands share between their words and the exit status. The readers
 * hand back a value or a CommandFailure without printing it, so a subcommand passes the failure up
 * and Finish writes it once.
 */
#include "command/subcommand_support.h"

#include "command/help_texts.h"

namespace tavoli::command {

bool Subcommand::AsksHelp(const Words& words) {
  for (const std::string& word : words) {
    // What follows "--" is no option, so the words "--", "-h" ask for no help.
    if (word == "--") return false;
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

Checked<> Subcommand::Help() const {
  // name_ must be a name FindHelp knows, as its entry is used directly, here and in Finish.
  const SubcommandHelp* help = FindHelp(name_);
  out_ << "用法: " << help->usage << "\n\n" << help->text;
  return {};
}

int Subcommand::Finish(const Checked<>& done) const {
  if (done) return Success;
  const CommandFailure& failure = done.failure();
  err_ << "tavoli " << name_ << ": " << failure.message << "\n";
  if (failure.status == BadUsage) err_ << "用法: " << FindHelp(name_)->usage << "\n";
  return failure.status;
}

CommandFailure RefusalOf(std::string_view word, Refusal refusal) {
  return RefusalFailure(std::string(word) + ": " + std::string(TextOf(refusal)));
}

Checked<int> ReadNumber(const std::string& word, const std::string& what) {
  const std::optional<int> n = ParseInt(word);
  if (!n) return UsageFailure(what + " '" + word + "' 不是整數");
  return *n;
}

Checked<int> ReadYear(const std::string& word) {
  const Checked<int> year = ReadNumber(word, "年份");
  if (!year) return year;
  // The refusal quotes the word as typed, not the parsed number, and Finish adds the usage line
  // only for BadUsage.
  if (const Result<int> compiled = CompilableYear(*year); !compiled) return RefusalOf(word, compiled.refusal());
  return year;
}

Checked<CivilDate> ReadToday() {
  const std::optional<CivilDate> today = Today();
  if (!today) return RefusalFailure(ClockOutOfRange());
  return *today;
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace tavoli::command
