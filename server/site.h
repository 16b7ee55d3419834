#pragma once
// What the server answers, apart from HTTP itself: each request read, answered from the almanac
// through the same code as the command, and kept in a bounded cache. Safe to share between
// threads: every member may be called from any number of threads at once.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command/calendar_facts.h"
#include "server/request_headers.h"
#include "server/request_reading.h"
#include "server/response_cache.h"
#include "tavoli/calendar.h"

namespace tavoli::server {

struct SiteOptions {
  std::optional<CivilDate> today;  // none: the Hong Kong date of the clock
  std::string baseUrl;                         // "https://example.org", no final "/"
  std::size_t cacheEntries = 256;
  std::size_t cacheBytes = 64u << 20;
};

// The request headers an answer depends on.
struct RequestHeaders {
  std::string ifNoneMatch;     // empty: none
  std::string acceptEncoding;  // empty: none
};

struct Reply {
  int status = 200;
  std::string contentType;
  std::shared_ptr<const std::string> body;  // never null; empty for 304
  std::vector<std::pair<std::string, std::string>> headers;
};

class Site {
 public:
  explicit Site(SiteOptions options);

  Reply Answer(const Request& request, const RequestHeaders& headers);
  // The refusal of a request with the server's own text, as a page or JSON by its path.
  Reply Refuse(const Request& request, int status, std::string_view text) const;

  // The Hong Kong date of the clock (or of SiteOptions::today); none when the clock lies outside
  // the years the almanac holds.
  std::optional<CivilDate> Today() const;
  // The rolling window of a feed on `today`: the Hong Kong year before to two years after.
  static FeedYears WindowOf(const CivilDate& today);

 private:
  ResponseCache::Body Make(const Target& target, const CivilDate& today, Reply& failure);

  ResponseCache::Body AnniversaryFeed(const Target& target, const CivilDate& today, Reply& failure);
  ResponseCache::Body AnniversaryPage(const Target& target, Reply& failure);

  SiteOptions options_;
  ResponseCache cache_;
  Calendar calendar_;  // the compiled years of the anniversaries' occurrences
};

}  // namespace tavoli::server
