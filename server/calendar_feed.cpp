/*
 * Turns the library's iCalendar text into a feed for subscribers. FeedText has the library write
 * the years, then WithFeedProperties copies the header without its name and refresh lines, adds
 * the feed's own and appends the rest unchanged. The new lines go through FoldedLine, since a name
 * from FeedName holds Chinese text that can pass the line limit.
 */
#include "server/calendar_feed.h"

#include <string_view>

#include "tavoli/icalendar.h"

namespace tavoli::server {
namespace {

inline constexpr std::string_view LineEnd = "\r\n";

// The file's own calendar properties (before its first event) that the feed sets itself.
bool IsNameLine(std::string_view line) {
  // REFRESH-INTERVAL is matched without a colon because parameters such as ;VALUE=DURATION may
  // stand between it and the value.
  return line.starts_with("X-WR-CALNAME:") || line.starts_with("NAME:") || line.starts_with("REFRESH-INTERVAL") ||
         line.starts_with("X-PUBLISHED-TTL:");
}

}  // namespace

std::string FeedName(const ICalendarFeeds& feeds, std::optional<std::pair<int, int>> fixedYears) {
  std::string name = "Tavoli ";
  std::string parts;
  auto add = [&](bool on, std::string_view part) {
    if (!on) return;
    if (!parts.empty()) parts += "、";
    parts += part;
  };
  add(feeds.lunarDays, feeds.monthStartsOnly ? "農曆初一" : "農曆日期");
  add(feeds.terms, "節氣");
  add(feeds.phases, "月相");
  add(feeds.holidays, "假期及節日");
  name += parts;
  if (fixedYears) {
    name += " " + std::to_string(fixedYears->first);
    if (fixedYears->second != fixedYears->first) name += "-" + std::to_string(fixedYears->second);
  }
  return name;
}

std::string FoldedLine(const std::string& line) {
  std::string out;
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(line[i]);
    // The lead byte gives the length of a UTF-8 character: 農 starts with 0xE8, so its three bytes
    // stay on one line.
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // The space that opens a continuation counts toward its 75 octets, hence column 1: 24
    // three-byte characters then fit, up to column 73.
    if (column + length > 75) {
      out += "\r\n ";
      column = 1;
    }
    out.append(line, i, length);
    column += length;
    i += length;
  }
  return out + std::string(LineEnd);
}

std::string FeedText(int first, int last, const ICalendarFeeds& feeds, const std::string& name,
                     std::chrono::sys_seconds stamp) {
  // The library's own writer, which `tavoli ics` writes through.
  return WithFeedProperties(ICalendarOfYears(first, last, feeds, stamp).value(), name);
}

std::string WithFeedProperties(const std::string& file, const std::string& name) {
  // The header ends where the first event or the end of the calendar begins.
  std::size_t headerEnd = file.find("\r\nBEGIN:VEVENT\r\n");
  if (headerEnd == std::string::npos) headerEnd = file.find("\r\nEND:VCALENDAR\r\n");
  // The CR LF before the first event stays with the header. With neither mark found the header is
  // empty and the new lines come first.
  headerEnd = headerEnd == std::string::npos ? 0 : headerEnd + LineEnd.size();
  std::string text;
  text.reserve(file.size() + 256);
  // The header's lines, each with its folded continuations, but the name lines set below.
  std::size_t start = 0;
  while (start < headerEnd) {
    std::size_t end = start;
    do {
      // A line starting with a space continues the one before, so a folded name is dropped whole.
      // A CR LF is found each time, as the header ends in one.
      end = file.find(LineEnd, end) + LineEnd.size();
    } while (end < headerEnd && file[end] == ' ');
    const std::string_view line(file.data() + start, end - start);
    if (!IsNameLine(line)) text += line;
    start = end;
  }
  text += FoldedLine("NAME:" + name);
  text += FoldedLine("X-WR-CALNAME:" + name);
  text += FoldedLine("REFRESH-INTERVAL;VALUE=DURATION:P1D");
  text += FoldedLine("X-PUBLISHED-TTL:P1D");
  text.append(file, headerEnd, std::string::npos);
  return text;
}

}  // namespace tavoli::server
