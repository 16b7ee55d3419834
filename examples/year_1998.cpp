// Compiles 1998, prints its lunar months and the lunar date of 24 June 1998.
#include <tavoli/tavoli.h>

#include <chrono>
#include <iostream>

int main() {
  using namespace std::chrono;
  const auto year = tavoli::Year::Compile(1998);
  // A failed compilation carries its reason in text(), so it is tested before the year is
  // dereferenced below.
  if (!year) {
    std::cerr << year.text() << '\n';
    return 1;
  }
  for (const tavoli::LunarMonth& m : year->months()) {
    // A month of 30 days prints 大, any other length 小.
    std::cout << m.name << (m.length == 30 ? "大 " : "小 ") << m.firstDate.day << '/' << m.firstDate.month << '/'
              << m.firstDate.year << ' ' << *tavoli::WeekdayNameOf(m.firstDay) << '\n';
  }
  // The conversion can fail as well, so it gets the same test before use.
  const auto day = year->ToLunar(sys_days{1998y / June / 24});
  if (!day) {
    std::cerr << day.text() << '\n';
    return 1;
  }
  std::cout << "24/6/1998: " << day->lunarYear.name << "年" << day->monthName << day->dayOfMonthName << ' '
            << day->weekdayName << ' ' << day->dayName.name << "日\n";
}
