#pragma once
// The two request headers an answer depends on, read as HTTP says. Keep no state.
#include <string_view>

namespace tavoli::server {

// Whether an Accept-Encoding header takes gzip (a q of 0 refuses it).
bool AcceptsGzip(std::string_view acceptEncoding);
// Whether an If-None-Match header matches the entity tag ("*", or a tag of the list; W/ ignored).
bool MatchesEntityTag(std::string_view ifNoneMatch, std::string_view etag);

}  // namespace tavoli::server
