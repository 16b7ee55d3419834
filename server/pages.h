#pragma once
// The web pages: HTML5 made on the server, readable without script, on a phone and on paper (one
// month a page), in the colours the desktop program gives terms, holidays and Sundays.
#include <string>
#include <string_view>
#include <vector>

#include "tavoli/anniversary.h"
#include "tavoli/tavoli.h"

namespace tavoli::server {

// The addresses a page links to for subscribing: the public base ("https://example.org").
struct SubscriptionLinks {
  std::string baseUrl;
};

// "/": today in Hong Kong, its month and the subscription links.
std::string HomePage(const LunarDay& today, const std::vector<LunarDay>& month, const SubscriptionLinks& links);
// "/2027/02": the month's grid, today marked when it lies in it.
std::string MonthPage(int year, int month, const std::vector<LunarDay>& days, const CivilDate& today);
// "/2027": the year's lunar months, terms, phases, holidays and notes.
std::string YearPage(const Year& year);
// "/anniversaries": the anniversaries given (`entries` as written, `named` as read; empty when
// `refusal` says why one cannot be read), a form that adds one more, and the subscription links
// of all of them. Nothing is kept on the server: the links are the data.
struct AnniversaryOptions {
  bool nextDay = false;
  bool ordinaryMonth = false;
};
std::string AnniversaryFormPage(const std::vector<std::string>& entries, const std::vector<NamedAnniversary>& named,
                                const AnniversaryOptions& options, const std::string& refusal,
                                const SubscriptionLinks& links);
// A refusal: the status and its text.
std::string FailurePage(int status, std::string_view text);

}  // namespace tavoli::server
