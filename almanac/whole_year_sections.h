#pragma once
// The whole-year text put together from texts a front end already holds (the windowed program
// takes them from its windows, which loaded them from the report files), with the year's two
// heading lines made here.
#include <array>
#include <vector>

#include "almanac/text_format.h"
#include "almanac/whole_year_text.h"
#include "almanac/year_almanac.h"

namespace tavoli::internal {

struct WholeYearSections {
  TextLines monthList;                        // every line is taken
  TextLines phaseTable;                       // the first 25 lines are taken
  TextLines termTable;                        // the first 25 lines are taken
  std::array<TextLines, 12> gregorianMonths;  // the first 25 lines of each are taken
  TextLines holidays;                         // taken through its 小除夕 line, from 1843 on only
};

// The Gregorian and the lunar heading line of the variant.
TextLines WholeYearHeading(const YearAlmanac& almanac, WholeYearVariant variant);

// Where one section lies in the whole-year text: its first line and how many lines it has, the
// empty lines it ends with left out.
struct WholeYearSpan {
  size_t first = 0;
  size_t count = 0;
};

// The headings, an empty line, then the sections in the order and lengths of WholeYearText.
// spans, when given, receives where each section went (the month list, the two tables, the twelve
// month calendars, the holidays), for a printer that keeps each on one page.
TextLines WholeYearTextFrom(const YearAlmanac& almanac, WholeYearVariant variant,
                            const WholeYearSections& sections, std::vector<WholeYearSpan>* spans = nullptr);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
