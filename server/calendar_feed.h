#pragma once
// A subscription's iCalendar text: the same file `tavoli ics` writes for those years and feeds,
// with the calendar properties a subscribed calendar program reads (RFC 7986): its name, naming
// the feeds chosen, and a refresh once a day.
#include <chrono>
#include <optional>
#include <string>

#include "tavoli/icalendar.h"

namespace tavoli::server {

// "Tavoli 農曆日期、節氣、月相、假期及節日", with " 2027" or " 2027-2029" for fixed years.
std::string FeedName(const ICalendarFeeds& feeds, std::optional<std::pair<int, int>> fixedYears);

// The years first..last (FirstICalendarYear..LastICalendarYear, first <= last) with every DTSTAMP
// `stamp`.
std::string FeedText(int first, int last, const ICalendarFeeds& feeds, const std::string& name,
                     std::chrono::sys_seconds stamp);

// An iCalendar file of the library's with the feed's name and refresh properties in its header,
// in place of the name the library gave it.
std::string WithFeedProperties(const std::string& file, const std::string& name);

// A content line folded at 75 octets between UTF-8 characters, with its CR LF.
std::string FoldedLine(const std::string& line);

}  // namespace tavoli::server
