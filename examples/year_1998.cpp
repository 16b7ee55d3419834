// Compiles 1998, prints its lunar months and what the library says of 24 June 1998; then, through
// a Calendar that keeps compiled years, the day of 正月初一 of 2027 and its 生肖 and month.
#include <tavoli/tavoli.h>

#include <chrono>
#include <iostream>

int main() {
  using namespace std::chrono;
  const auto year = tavoli::Year::Compile(1998);
  if (!year) {
    std::cerr << year.text() << '\n';
    return 1;
  }
  for (const tavoli::LunarMonth& m : year->months()) {
    std::cout << m.name << (m.length == 30 ? "大 " : "小 ") << m.firstDate.day << '/' << m.firstDate.month << '/'
              << m.firstDate.year << ' ' << tavoli::WeekdayNameOf(m.firstDay).value_or("") << '\n';
  }
  const auto day = year->ToLunar(sys_days{1998y / June / 24});
  if (!day) {
    std::cerr << day.text() << '\n';
    return 1;
  }
  std::cout << "24/6/1998: " << day->lunarYear.name << "年" << day->monthName << day->dayOfMonthName << ' '
            << day->weekdayName << ' ' << day->dayName.name << "日\n";

  const tavoli::Calendar calendar;
  // value() throws tavoli::RefusedError with the refusal's text where there is no value.
  try {
    const tavoli::LunarDay newYear = calendar.FromLunarYear(2027, tavoli::LunarDate{1, false, 1}).value();
    std::cout << newYear.date << ' ' << newYear.lunarDate() << ' ' << newYear.lunarYear << "年 "
              << tavoli::ZodiacOf(newYear.lunarYear).value() << ' '
              << calendar.SexagenaryMonthOf(newYear.day).value() << "月\n";
  } catch (const tavoli::RefusedError& refused) {
    std::cerr << refused.what() << '\n';
    return 1;
  }
}
