#include "command/subcommand_support.h"

#include "command/help_texts.h"

namespace tavoli::command {

bool Subcommand::AsksHelp(const Words& words) {
  for (const std::string& word : words) {
    if (word == "--") return false;
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

int Subcommand::Help() const {
  const SubcommandHelp* help = FindHelp(name_);
  out_ << "用法: " << help->usage << "\n\n" << help->text;
  return Success;
}

int Subcommand::BadUsage(const std::string& problem) const {
  err_ << "tavoli " << name_ << ": " << problem << "\n用法: " << FindHelp(name_)->usage << "\n";
  return ExitStatus::BadUsage;
}

int Subcommand::Refuse(const std::string& text) const {
  err_ << "tavoli " << name_ << ": " << text << "\n";
  return Refused;
}

std::optional<int> Subcommand::Number(const std::string& word, const std::string& what, int& status) const {
  const std::optional<int> n = ParseInt(word);
  if (!n) status = BadUsage(what + " '" + word + "' 不是整數");
  return n;
}

std::optional<int> Subcommand::Year(const std::string& word, int& status) const {
  const std::optional<int> year = Number(word, "年份", status);
  if (!year) return std::nullopt;
  if (!YearInRange(*year)) {
    status = Refuse(word + ": " + YearRangeRefusal());
    return std::nullopt;
  }
  return year;
}

std::optional<CivilDate> Subcommand::Today(int& status) const {
  const std::optional<CivilDate> today = command::Today();
  if (!today) status = Refuse(ClockOutOfRange());
  return today;
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace tavoli::command
