// tavoli year [YEAR] [--json]
#include "command/fact_format.h"
#include "command/locale_output.h"
#include "command/subcommand_support.h"

namespace tavoli::command {

namespace {

// Failures are returned, not written; Finish in RunYear turns them into the message and status.
// The answer is written only after the arguments and the year have passed, so a failure there
// leaves no partial output.
Checked<> CompiledYearText(const Words& words, const Subcommand& command) {
  // This comes before parsing, so "year 1998 x --help" shows the help and not a complaint about x.
  if (Subcommand::AsksHelp(words)) return command.Help();
  const Checked<ParsedArguments> parsed = ParseArguments(words, {{"--json"}, {}});
  if (!parsed) return parsed.failure();
  const ParsedArguments& args = *parsed;
  if (args.positional.size() > 1) return UsageFailure("多餘的參數 '" + args.positional[1] + "'");
  int year = 0;
  // The clock is read only when no year is given, so a clock out of range cannot fail "year 1998".
  if (args.positional.empty()) {
    const Checked<CivilDate> today = ReadToday();
    if (!today) return today.failure();
    year = today->year;
  } else {
    const Checked<int> given = ReadYear(args.positional[0]);
    if (!given) return given.failure();
    year = *given;
  }
  const Year facts = CompiledYear(year);
  std::ostream& out = command.out();
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    out << YearJson(facts) << "\n";
  } else {
    WriteLines(out, YearLines(facts));
  }
  return {};
}

}  // namespace

int RunYear(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("year", out, err);
  return command.Finish(CompiledYearText(words, command));
}

}  // namespace tavoli::command
