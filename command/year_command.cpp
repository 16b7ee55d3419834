// tavoli year [YEAR] [--json]
#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {

int RunYear(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("year", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{"--json"}, {}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (args.positional.size() > 1) return command.BadUsage("多餘的參數 '" + args.positional[1] + "'");
  int status = Success;
  std::optional<int> year;
  if (args.positional.empty()) {
    if (const std::optional<CivilDate> today = command.Today(status)) year = today->year;
  } else {
    year = command.Year(args.positional[0], status);
  }
  if (!year) return status;
  const Year facts = CompiledYear(*year);
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    out << YearJson(facts) << "\n";
  } else {
    WriteLines(out, YearLines(facts));
  }
  return Success;
}

}  // namespace tavoli::command
