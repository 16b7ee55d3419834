// std::format of the library's values, checked against a standard library that has <format>.
// libc++ 14 ships it switched off; this check switches it on for itself.
#include <__config>
#undef _LIBCPP_HAS_NO_INCOMPLETE_FORMAT
#define TAVOLI_TEST_FORMATTER 1
#include <format>
#include <string>

#include <tavoli/dates.h>

std::string Formatted(const tavoli::CivilDate& c, const tavoli::LunarDate& l, const tavoli::Sexagenary& s,
                      const tavoli::Instant& i) {
  return std::format("{} {:>12} {:<4} {}", c, l, s, i);
}
