/*
 * Turns the anniversary options and files into library values, and the occurrences found into text
 * or JSON. WindowOf takes its limits from the YearSpan passed in, so one piece of logic serves
 * spans with different ends and checks. ReadAnniversaryFile puts its lines through the library's
 * entry parser under the caller's rule and gives up at the first one refused. The output functions
 * keep no state, and both forms of an occurrence take their wording from FallsOnName and MoveNote.
 */
#include "command/anniversary_support.h"

#include <algorithm>
#include <chrono>

#include "command/fact_format.h"
#include "command/json_text.h"
#include "system/file_writer.h"

namespace tavoli::command {

AnniversaryRule RuleOf(const ParsedArguments& args) { return {args.has("--next-day"), args.has("--ordinary-month")}; }

YearSpan CompiledYears() { return {FirstYear, LastYear, &CompilableYear}; }

// Each bound given is parsed and checked by itself first; the missing ones are then filled in,
// --from before --to, because the default end depends on the start.
Checked<YearWindow> WindowOf(const ParsedArguments& args, const YearSpan& span) {
  std::optional<int> years[2];
  const char* const names[] = {"--from", "--to"};
  for (int i = 0; i < 2; ++i) {
    if (!args.values.count(names[i])) continue;
    const std::string& word = args.values.at(names[i]);
    const Checked<int> year = ReadNumber(word, "年份");
    if (!year) return year.failure();
    // The refusal quotes the word as typed, not the number read from it, which ParseInt may have
    // held at an int's end.
    if (const Result<int> held = span.check(*year); !held) return RefusalOf(word, held.refusal());
    years[i] = *year;
  }
  YearWindow window;
  if (years[0]) {
    window.first = *years[0];
  } else {
    // The clock is read only when --from is missing, so a command that gives --from does not
    // depend on it.
    const Checked<CivilDate> today = ReadToday();
    if (!today) return today.failure();
    // This year may lie outside a narrower span; clamping moves the default to the nearest end,
    // where a year that was typed would be refused.
    window.first = std::clamp(today->year, span.lowest, span.highest);
  }
  // Ten years counting both ends: 2027 gives 2027 to 2036. Near the top the span cuts it short, so
  // with a highest year of 11000 a start of 10995 ends at 11000.
  window.last = years[1] ? *years[1] : std::min(window.first + 9, span.highest);
  // Only a given --to can get here, as the default end is never below the start. The message
  // depends on whether the start was typed or came from the clock.
  if (window.last < window.first) {
    return UsageFailure(years[0] ? "--to 的年份早於 --from 的年份" : "--to 的年份早於今年 (可加 --from)");
  }
  return window;
}

// One refused line fails the whole file; the entries read before it are dropped with the list.
Checked<std::vector<NamedAnniversary>> ReadAnniversaryFile(const std::string& path, AnniversaryRule rule) {
  const FileOutcome<std::string> content = ReadFileBytes(path);
  if (!content) return RefusalFailure(content.failure().Message());
  std::string_view text = *content;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<NamedAnniversary> list;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline consumes the rest of the text, which ends the loop. A newline
    // at the very end adds no further empty line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank and comment lines are skipped, so the number in a refusal is the line's
    // place in the file.
    ++number;
    // Files with CRLF line ends would otherwise leave a carriage return at the end of each entry.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') continue;
    // The parser gets the line with its leading blanks; start serves only to recognise blank and
    // comment lines.
    const Result<NamedAnniversary> entry = ParseNamedAnniversary(line, rule);
    if (!entry) return RefusalOf(path + " 第 " + std::to_string(number) + " 行", entry.refusal());
    list.push_back(*entry);
  }
  return list;
}

std::string OccurrenceLine(const Anniversary& anniversary, const AnniversaryOccurrence& o) {
  std::string line = ToString(o.date) + " " + *WeekdayNameOf(o.day) + " " + FallsOnName(o);
  const std::string note = MoveNote(anniversary, o);
  if (!note.empty()) line += " (" + note + ")";
  return line;
}

std::string AnniversaryJson(const Anniversary& a) {
  return JsonObject()
      .Add("month", JsonNumber(a.month()))
      .Add("day", JsonNumber(a.day()))
      .Add("leap", JsonBool(a.leap()))
      .Add("name", JsonString(a.name()))
      .Add("nextDay", JsonBool(a.rule().thirtiethToNextDay))
      .Add("ordinaryMonth", JsonBool(a.rule().ordinaryMonthAlways))
      .Text();
}

std::string OccurrenceJson(const Anniversary& anniversary, const AnniversaryOccurrence& o) {
  const std::string falls = JsonObject()
                                .Add("year", JsonNumber(o.fallsInLunarYear))
                                .Add("month", JsonNumber(o.fallsOn.month))
                                .Add("leap", JsonBool(o.fallsOn.leap))
                                .Add("day", JsonNumber(o.fallsOn.day))
                                .Add("name", JsonString(FallsOnName(o)))
                                .Text();
  // The moves are independent flags, so the array may hold several keys, in this fixed order, or
  // be empty when the date did not move.
  std::vector<std::string> moves;
  if (o.toOrdinaryMonth) moves.push_back(JsonString("ordinaryMonth"));
  if (o.to29th) moves.push_back(JsonString("29th"));
  if (o.toNextDay) moves.push_back(JsonString("nextDay"));
  const std::string note = MoveNote(anniversary, o);
  return JsonObject()
      .Add("date", JsonString(ToString(o.date)))
      .Add("weekday", JsonNumber(std::chrono::weekday{o.day}.c_encoding()))
      .Add("weekdayName", JsonString(*WeekdayNameOf(o.day)))
      .Add("lunarYear", JsonNumber(o.lunarYear))
      .Add("lunarYearName", JsonObject()
                                .Add("stem", JsonNumber(o.lunarYearName.stem))
                                .Add("branch", JsonNumber(o.lunarYearName.branch))
                                .Add("name", JsonString(o.lunarYearName.name))
                                .Text())
      .Add("fallsOn", falls)
      .Add("moved", JsonArray(moves))
      .Add("note", note.empty() ? std::string(JsonNull) : JsonString(note))
      .Text();
}

}  // namespace tavoli::command
