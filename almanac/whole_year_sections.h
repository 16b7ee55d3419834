#pragma once
// The whole-year text put together from texts a front end already holds (the windowed program
// takes them from its windows, which loaded them from the report files), with the year's two
// heading lines made here.
#include <array>

#include "almanac/text_format.h"
#include "almanac/whole_year_text.h"
#include "almanac/year_almanac.h"

namespace tavoli {

struct WholeYearSections {
  TextLines monthList;                        // every line is taken
  TextLines phaseTable;                       // the first 25 lines are taken
  TextLines termTable;                        // the first 25 lines are taken
  std::array<TextLines, 12> gregorianMonths;  // the first 25 lines of each are taken
  TextLines holidays;                         // taken through its 小除夕 line, from 1843 on only
};

// The Gregorian and the lunar heading line of the variant.
TextLines WholeYearHeading(const YearAlmanac& almanac, WholeYearVariant variant);

// The headings, an empty line, then the sections in the order and lengths of WholeYearText.
TextLines WholeYearTextFrom(const YearAlmanac& almanac, WholeYearVariant variant,
                            const WholeYearSections& sections);

}  // namespace tavoli
