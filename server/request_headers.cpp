/*
 * Decides from two header values whether gzip may be sent and whether the client already holds the
 * tagged body. Both go through one list splitter, which hands out views into the header, so its
 * characters must outlive the loop over the items. An empty header gives no items and so the
 * answer false.
 */
#include "server/request_headers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavoli::server {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The comma-separated items of a header.
std::vector<std::string_view> Items(std::string_view header) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (start <= header.size()) {
    std::size_t end = header.find(',', start);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view item = Trimmed(header.substr(start, end - start));
    if (!item.empty()) items.push_back(item);
    start = end + 1;
  }
  return items;
}

}  // namespace

bool AcceptsGzip(std::string_view acceptEncoding) {
  for (const std::string_view item : Items(acceptEncoding)) {
    const std::size_t semicolon = item.find(';');
    const std::string coding = Lower(Trimmed(item.substr(0, semicolon)));
    if (coding != "gzip" && coding != "x-gzip") continue;
    // The first gzip item settles the answer; later ones are not looked at.
    if (semicolon == std::string_view::npos) return true;
    // "gzip;q=0", "gzip; q=0.000": refused; any other weight takes it.
    std::string parameter = Lower(Trimmed(item.substr(semicolon + 1)));
    // Inner spaces go too, so "q = 0" reads as "q=0".
    parameter.erase(std::remove(parameter.begin(), parameter.end(), ' '), parameter.end());
    if (!parameter.starts_with("q=")) return true;
    const std::string weight = parameter.substr(2);
    // "0.000" has nothing but zeros and dots and refuses; "0.5" has a 5 and accepts.
    return weight.find_first_not_of("0.") != std::string::npos || weight.empty();
  }
  return false;
}

bool MatchesEntityTag(std::string_view ifNoneMatch, std::string_view etag) {
  for (std::string_view item : Items(ifNoneMatch)) {
    if (item == "*") return true;
    // W/"a" therefore matches "a". Only the listed item loses the prefix, so `etag` must come
    // without one.
    if (item.starts_with("W/")) item.remove_prefix(2);
    if (item == etag) return true;
  }
  return false;
}

}  // namespace tavoli::server
