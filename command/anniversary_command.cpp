// tavoli anniversary MONTH DAY [--leap] | --born YYYY-MM-DD [--from YEAR] [--to YEAR] [--next-day]
//   [--ordinary-month] [--json]
#include "command/anniversary_support.h"
#include "command/fact_format.h"
#include "command/json_text.h"
#include "command/locale_output.h"

namespace tavoli::command {
namespace {

// The anniversary of MONTH DAY [--leap], or of --born; none after the failure, with status set.
std::optional<Anniversary> AnniversaryOf(const ParsedArguments& args, const Subcommand& command,
                                         const Calendar& calendar, int& status) {
  const AnniversaryRule rule = RuleOf(args);
  if (args.values.count("--born")) {
    if (!args.positional.empty()) {
      status = command.BadUsage("--born 不可與 MONTH DAY 同時使用");
      return std::nullopt;
    }
    if (args.has("--leap")) {
      status = command.BadUsage("--born 不可與 --leap 同時使用");
      return std::nullopt;
    }
    const std::string& word = args.values.at("--born");
    const std::optional<DateWord> given = ParseIsoDate(word);
    if (!given) {
      status = command.BadUsage("日期 '" + word + "' 不是 YYYY-MM-DD");
      return std::nullopt;
    }
    const CivilDate date{given->year, given->month, given->day};
    if (!YearInRange(date.year)) {
      status = command.Refuse(word + ": " + YearRangeRefusal());
      return std::nullopt;
    }
    if (!DateExists(date)) {
      status = command.Refuse(word + ": " + GregorianDateMissing());
      return std::nullopt;
    }
    const Result<Anniversary> born = Anniversary::OfDay(calendar, *DayOf(date), rule);
    if (!born) {
      status = command.Refuse(word + ": " + std::string(born.text()));
      return std::nullopt;
    }
    return *born;
  }
  if (args.positional.size() > 2) {
    status = command.BadUsage("多餘的參數 '" + args.positional[2] + "'");
    return std::nullopt;
  }
  const char* const what[] = {"月份", "日"};
  int numbers[2] = {};
  for (std::size_t i = 0; i < args.positional.size(); ++i) {
    const std::optional<int> n = command.Number(args.positional[i], what[i], status);
    if (!n) return std::nullopt;
    numbers[i] = *n;
  }
  if (args.positional.size() < 2) {
    status = command.BadUsage("需要月、日兩個參數, 或 --born YYYY-MM-DD");
    return std::nullopt;
  }
  const Result<Anniversary> given = Anniversary::Of({numbers[0], args.has("--leap"), numbers[1]}, rule);
  if (!given) {
    status = command.Refuse(std::string(given.text()));
    return std::nullopt;
  }
  return *given;
}

}  // namespace

int RunAnniversary(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("anniversary", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args =
      ParseArguments(words, {{"--leap", "--next-day", "--ordinary-month", "--json"}, {"--from", "--to", "--born"}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  const Calendar calendar;
  int status = Success;
  const std::optional<Anniversary> anniversary = AnniversaryOf(args, command, calendar, status);
  if (!anniversary) return status;
  const std::optional<YearWindow> window = WindowOf(args, command, FirstYear, LastYear, YearRangeRefusal(), status);
  if (!window) return status;
  const Result<std::vector<AnniversaryOccurrence>> found =
      OccurrencesInYears(calendar, *anniversary, window->first, window->last);
  if (!found) return command.Refuse(std::string(found.text()));
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    std::vector<std::string> occurrences;
    for (const AnniversaryOccurrence& o : *found) occurrences.push_back(OccurrenceJson(*anniversary, o));
    const bool born = args.values.count("--born") > 0;
    const std::optional<DateWord> bornDate = born ? ParseIsoDate(args.values.at("--born")) : std::nullopt;
    out << JsonObject()
               .Add("anniversary", AnniversaryJson(*anniversary))
               .Add("born", bornDate ? JsonString(ToString(CivilDate{bornDate->year, bornDate->month, bornDate->day}))
                                     : std::string(JsonNull))
               .Add("from", JsonNumber(window->first))
               .Add("to", JsonNumber(window->last))
               .Add("occurrences", JsonArray(occurrences))
               .Text()
        << "\n";
    return Success;
  }
  for (const AnniversaryOccurrence& o : *found) out << OccurrenceLine(*anniversary, o) << "\n";
  return Success;
}

}  // namespace tavoli::command
