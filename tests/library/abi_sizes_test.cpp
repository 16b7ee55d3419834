// The sizes and alignments of the public structs and classes, which callers build, copy and hold
// in their own objects, against the list stored beside the exported symbols: a field added,
// removed or changed in type breaks programs built against an older header, so such a change
// must be meant (a new list, and within SONAME 1 none at all).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tavoli/tavoli.h"

namespace {

struct Layout {
  std::size_t size = 0;
  std::size_t align = 0;
  bool operator==(const Layout&) const = default;
};

#define TAVOLI_LAYOUT(T) {#T, Layout{sizeof(tavoli::T), alignof(tavoli::T)}}

std::map<std::string, Layout> Built() {
  return {
      TAVOLI_LAYOUT(CivilDate),        TAVOLI_LAYOUT(HongKongTime),       TAVOLI_LAYOUT(UtcTime),
      TAVOLI_LAYOUT(Instant),          TAVOLI_LAYOUT(LunarDate),          TAVOLI_LAYOUT(Sexagenary),
      TAVOLI_LAYOUT(SolarTerm),        TAVOLI_LAYOUT(Observance),         TAVOLI_LAYOUT(LunarDay),
      TAVOLI_LAYOUT(LunarMonth),       TAVOLI_LAYOUT(LunationPhases),     TAVOLI_LAYOUT(MoonPhase),
      TAVOLI_LAYOUT(LunarYearFacts),   TAVOLI_LAYOUT(YearNotes),          TAVOLI_LAYOUT(Year),
      TAVOLI_LAYOUT(Calendar),         TAVOLI_LAYOUT(Calendar::Use),      TAVOLI_LAYOUT(CycleYear),
      TAVOLI_LAYOUT(YearsWithName),    TAVOLI_LAYOUT(ICalendarFeeds),     TAVOLI_LAYOUT(RefusedError),
      TAVOLI_LAYOUT(Refusal),          TAVOLI_LAYOUT(AnniversaryRule),    TAVOLI_LAYOUT(Anniversary),
      TAVOLI_LAYOUT(AnniversaryOccurrence), TAVOLI_LAYOUT(NamedAnniversary),
      TAVOLI_LAYOUT(Result<tavoli::LunarDay>), TAVOLI_LAYOUT(Result<tavoli::Year>), TAVOLI_LAYOUT(Result<int>),
  };
}

TEST(LibraryAbi, PublicTypesKeepTheirStoredSizes) {
  std::ifstream file(TAVOLI_ABI_DIR "/struct_sizes.txt");
  ASSERT_TRUE(file) << TAVOLI_ABI_DIR "/struct_sizes.txt";
  std::map<std::string, Layout> stored;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    Layout layout;
    fields >> name >> layout.size >> layout.align;
    stored[name] = layout;
  }
  const std::map<std::string, Layout> built = Built();
  std::ostringstream now;
  for (const auto& [name, layout] : built) now << name << ' ' << layout.size << ' ' << layout.align << '\n';
  EXPECT_EQ(built, stored) << "the public types as built now (name, size, alignment):\n" << now.str();
}

}  // namespace
