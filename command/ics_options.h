#pragma once
// What tavoli ics reads beyond its years: the feeds of --feeds, and the anniversaries of
// --anniversary, --anniversaries and --rscale, which anniversary_ics.cpp writes.
#include <string>

#include "command/arguments.h"
#include "command/subcommand_support.h"
#include "tavoli/icalendar.h"

namespace tavoli::command {

// The flags and value options of tavoli ics for anniversaries.
inline const std::set<std::string> AnniversaryIcsFlags = {"--rscale", "--next-day", "--ordinary-month"};
inline const std::set<std::string> AnniversaryIcsOptions = {"--anniversary", "--anniversaries"};

// The feeds named in a comma-separated list, where an empty name (a comma too many, before or
// after) names nothing, with monthStartsOnly as given; a usage failure naming the first unknown
// name, or '' when none is named.
Checked<ICalendarFeeds> ChooseFeeds(const std::string& list, bool monthStartsOnly);

// Whether any of the anniversary options was given.
bool AsksForAnniversaries(const ParsedArguments& args);
// tavoli ics with anniversaries: their file alone, or beside the feeds of --feeds.
Checked<> WriteAnniversaryIcs(const ParsedArguments& args, std::ostream& out);

}  // namespace tavoli::command
