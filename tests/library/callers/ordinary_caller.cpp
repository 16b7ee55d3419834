// A caller of the library as a user writes one; it builds and links in every check.
#include <tavoli/tavoli.h>

#include <iostream>

int main() {
  const auto year = tavoli::Year::Compile(1998);
  if (!year) return 1;
  for (const auto& m : year->months()) std::cout << m.name << '\n';
  std::cout << *year->months().front().lunarYear.name.data() << tavoli::Version() << '\n';
}
