#pragma once
// The fixed texts of the three help windows, line by line; "\t" is a tab shown at the view's tab
// stops, "　" the full-width blank.
#include <string_view>
#include <vector>

namespace tavoli {

// 公曆制定法則 (Tnewrule).
const std::vector<std::string_view>& GregorianRulesText();
// 農曆制定法則 (Tlunrule). Its 1998 table names each term's weekday by the term's own civil day in
// Hong Kong time; the table this text was first written with named the day before for every term
// that falls before noon (立春 1998 on Wednesday 4 February was given as 二).
const std::vector<std::string_view>& LunarRulesText();
// 時間系統 (Ttimerule).
const std::vector<std::string_view>& TimeSystemsText();

}  // namespace tavoli
