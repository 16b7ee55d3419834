/*
 * Answers today's date from a fixed value while one is set, and otherwise from the clock, read
 * afresh on each call.
 */
#include "desktop/program/system_date.h"

#include <QDate>

namespace tavoli {

namespace {

std::optional<CalendarDate>& FixedDate() {
  static std::optional<CalendarDate> fixed;
  return fixed;
}

}  // namespace

CalendarDate SystemDate() {
  if (FixedDate()) return *FixedDate();
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

void FixSystemDate(std::optional<CalendarDate> date) { FixedDate() = date; }

}  // namespace tavoli
