// tavoli anniversary MONTH DAY [--leap] | --born YYYY-MM-DD [--from YEAR] [--to YEAR] [--next-day]
//   [--ordinary-month] [--json]
#include "command/anniversary_support.h"
#include "command/fact_format.h"
#include "command/json_text.h"
#include "command/locale_output.h"

namespace tavoli::command {
namespace {

// The anniversary of MONTH DAY [--leap], or of --born.
Checked<Anniversary> AnniversaryOf(const ParsedArguments& args, const Calendar& calendar) {
  // Read first because both ways of naming the day, --born and MONTH DAY, build their anniversary
  // under the same rule.
  const AnniversaryRule rule = RuleOf(args);
  if (args.values.count("--born")) {
    // A birth date already settles month, day and leap month, so words that would settle them
    // again are refused and not silently ignored.
    if (!args.positional.empty()) return UsageFailure("--born 不可與 MONTH DAY 同時使用");
    if (args.has("--leap")) return UsageFailure("--born 不可與 --leap 同時使用");
    const std::string& word = args.values.at("--born");
    const std::optional<DateWord> given = ParseIsoDate(word);
    if (!given) return UsageFailure("日期 '" + word + "' 不是 YYYY-MM-DD");
    const CivilDate date{given->year, given->month, given->day};
    // The year is tested before the date, so a year out of range gets its own refusal and is not
    // reported as a missing day.
    if (!YearInRange(date.year)) return RefusalOf(word, Refusal::YearOutOfRange);
    if (!DateExists(date)) return RefusalOf(word, Refusal::GregorianDateMissing);
    // DayOf is dereferenced without a test here; DateExists above has just shown that it holds a
    // value.
    const Result<Anniversary> born = Anniversary::OfDay(calendar, *DayOf(date), rule);
    if (!born) return RefusalOf(word, born.refusal());
    return *born;
  }
  // This must come before the loop: what and numbers have two places, and a third word would index
  // past both.
  if (args.positional.size() > 2) return UsageFailure("多餘的參數 '" + args.positional[2] + "'");
  const char* const what[] = {"月份", "日"};
  int numbers[2] = {};
  // Words are read before their count is found too small, so a lone "abc" is reported as a bad
  // month and not as a missing argument.
  for (std::size_t i = 0; i < args.positional.size(); ++i) {
    const Checked<int> n = ReadNumber(args.positional[i], what[i]);
    if (!n) return n.failure();
    numbers[i] = *n;
  }
  if (args.positional.size() < 2) return UsageFailure("需要月、日兩個參數, 或 --born YYYY-MM-DD");
  const Result<Anniversary> given = Anniversary::Of({numbers[0], args.has("--leap"), numbers[1]}, rule);
  if (!given) return RefusalFailure(std::string(given.text()));
  return *given;
}

// Everything that can fail, from parsing to the search for occurrences, is done before the first
// write to out, so a failure leaves no partial lines or JSON behind.
Checked<> Occurrences(const Words& words, const Subcommand& command) {
  if (Subcommand::AsksHelp(words)) return command.Help();
  const Checked<ParsedArguments> parsed =
      ParseArguments(words, {{"--leap", "--next-day", "--ordinary-month", "--json"}, {"--from", "--to", "--born"}});
  if (!parsed) return parsed.failure();
  const ParsedArguments& args = *parsed;
  const Calendar calendar;
  const Checked<Anniversary> anniversary = AnniversaryOf(args, calendar);
  if (!anniversary) return anniversary.failure();
  const Checked<YearWindow> window = WindowOf(args, CompiledYears());
  if (!window) return window.failure();
  const Result<std::vector<AnniversaryOccurrence>> found =
      OccurrencesInYears(calendar, *anniversary, window->first, window->last);
  if (!found) return RefusalFailure(std::string(found.text()));
  std::ostream& out = command.out();
  if (args.has("--json")) {
    KeepUtf8(out);  // JSON is UTF-8 wherever it goes
    std::vector<std::string> occurrences;
    for (const AnniversaryOccurrence& o : *found) occurrences.push_back(OccurrenceJson(*anniversary, o));
    const bool born = args.values.count("--born") > 0;
    // The parsed anniversary keeps no birth date for this output, so the word is read again. It
    // parses here, since AnniversaryOf has already accepted the same word.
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
    // No occurrence in the window is not a failure: the JSON then has an empty array, and the
    // plain form below prints nothing.
    return {};
  }
  for (const AnniversaryOccurrence& o : *found) out << OccurrenceLine(*anniversary, o) << "\n";
  return {};
}

}  // namespace

int RunAnniversary(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("anniversary", out, err);
  return command.Finish(Occurrences(words, command));
}

}  // namespace tavoli::command
