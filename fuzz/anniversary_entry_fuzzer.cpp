// Lunar anniversaries on any bytes: the NAME:MONTH:DAY[:leap] entry, and the calendar files of a
// name taken as it comes. An entry either is refused or gives a name of well-formed UTF-8 and a
// date in range that read back give the same; a file holds CR LF lines of at most 75 octets, each
// a property of its own, whatever the name holds.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "library/utf8_text.h"
#include "tavoli/anniversary.h"
#include "tavoli/anniversary_icalendar.h"

namespace {

using tavoli::fuzz::Check;
using tavoli::fuzz::Hex;

const std::set<std::string> Properties = {"BEGIN", "VERSION", "PRODID", "CALSCALE", "METHOD", "X-WR-CALNAME",
                                          "UID", "DTSTAMP", "DTSTART", "DTEND", "RRULE", "SUMMARY",
                                          "DESCRIPTION", "CATEGORIES", "TRANSP", "END"};

void CheckFile(const std::string& file, std::size_t events, const std::string& input) {
  Check(tavoli::IsValidUtf8(file), "file not UTF-8", Hex(input));
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t end = file.find("\r\n", at);
    Check(end != std::string::npos, "line without CR LF", Hex(input));
    const std::string line = file.substr(at, end - at);
    Check(line.size() <= 75, "line longer than 75 octets", Hex(input));
    Check(line.find_first_of("\r\n") == std::string::npos, "bare line break", Hex(input));
    if (!line.empty() && line[0] == ' ') {
      Check(!lines.empty(), "folded first line", Hex(input));
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
    at = end + 2;
  }
  std::size_t summaries = 0;
  for (const std::string& line : lines) {
    const std::string name = line.substr(0, line.find_first_of(":;"));
    Check(Properties.count(name) > 0, "a property of the name's: " + name, Hex(input));
    if (name == "SUMMARY") ++summaries;
  }
  Check(summaries == events, "events", Hex(input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto parsed = tavoli::ParseNamedAnniversary(input);
  if (parsed) {
    const tavoli::Anniversary& a = parsed->anniversary;
    Check(!parsed->name.empty() && tavoli::IsValidUtf8(parsed->name), "name", Hex(input));
    Check(a.month() >= 1 && a.month() <= 12 && a.day() >= 1 && a.day() <= 30, "date", Hex(input));
    const std::string again = parsed->name + ":" + std::to_string(a.month()) + ":" + std::to_string(a.day()) +
                              (a.leap() ? ":leap" : "");
    const auto reread = tavoli::ParseNamedAnniversary(again);
    Check(reread && *reread == *parsed, "read back", Hex(input));
  } else {
    Check(!parsed.text().empty(), "a refusal without its text", Hex(input));
  }
  // Any bytes as a name, straight to the writers; the years compiled once for all runs.
  static const tavoli::Calendar calendar;
  const std::vector<tavoli::NamedAnniversary> list = {{input, *tavoli::Anniversary::Of({8, false, 15})}};
  const std::chrono::sys_seconds stamp{std::chrono::seconds{1800000000}};
  CheckFile(*tavoli::AnniversaryICalendar(calendar, list, 2027, 2027, stamp), 1, input);
  CheckFile(*tavoli::AnniversaryRscaleICalendar(calendar, list, 2027, stamp), 1, input);
  return 0;
}
