// The feeds tavoli ics names with --feeds; shared with the anniversaries' calendar file, which the
// server writes too.
#include "command/ics_options.h"

#include <sstream>

namespace tavoli::command {
namespace {

CommandFailure UnknownFeed(const std::string& name) {
  return UsageFailure("不明的日曆內容 " + name + " (可用 lunar, terms, phases, holidays)");
}

}  // namespace

Checked<ICalendarFeeds> ChooseFeeds(const std::string& list, bool monthStartsOnly) {
  ICalendarFeeds feeds{false, false, false, false, monthStartsOnly};
  std::stringstream names(list);
  std::string name;
  bool any = false;
  while (std::getline(names, name, ',')) {
    if (name.empty()) continue;
    if (name == "lunar") feeds.lunarDays = true;
    else if (name == "terms") feeds.terms = true;
    else if (name == "phases") feeds.phases = true;
    else if (name == "holidays") feeds.holidays = true;
    else return UnknownFeed("'" + name + "'");
    any = true;
  }
  if (!any) return UnknownFeed("''");
  return feeds;
}

}  // namespace tavoli::command
