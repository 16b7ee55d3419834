// "NAME:MONTH:DAY[:leap]", the form the command's options, its anniversary files and the feeds take.
#include <cctype>
#include <optional>

#include "library/utf8_text.h"
#include "tavoli/anniversary.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The last field before `end` (exclusive) and where its colon is; none when there is no colon.
std::optional<std::size_t> ColonBefore(std::string_view entry, std::size_t end) {
  if (end == 0) return std::nullopt;
  const std::size_t colon = entry.rfind(':', end - 1);
  if (colon == std::string_view::npos) return std::nullopt;
  return colon;
}

// Digits alone, at most nine of them.
std::optional<int> Number(std::string_view field) {
  if (field.empty() || field.size() > 9) return std::nullopt;
  int n = 0;
  for (const char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsLeapWord(std::string_view field) {
  if (field.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::tolower(static_cast<unsigned char>(field[i])) != "leap"[i]) return false;
  }
  return true;
}

}  // namespace

Result<NamedAnniversary> ParseNamedAnniversary(std::string_view entry, AnniversaryRule rule) {
  // Fields from the right: [leap], day, month; the rest is the name.
  std::size_t end = entry.size();
  bool leap = false;
  std::optional<std::size_t> colon = ColonBefore(entry, end);
  if (colon && IsLeapWord(Trimmed(entry.substr(*colon + 1)))) {
    leap = true;
    end = *colon;
    colon = ColonBefore(entry, end);
  }
  if (!colon) return Refusal::AnniversaryEntryMalformed;
  const std::optional<int> day = Number(Trimmed(entry.substr(*colon + 1, end - *colon - 1)));
  end = *colon;
  colon = ColonBefore(entry, end);
  if (!colon) return Refusal::AnniversaryEntryMalformed;
  const std::optional<int> month = Number(Trimmed(entry.substr(*colon + 1, end - *colon - 1)));
  if (!day || !month) return Refusal::AnniversaryEntryMalformed;
  const std::string_view name = Trimmed(entry.substr(0, *colon));
  if (name.empty() || !IsValidUtf8(name)) return Refusal::AnniversaryNameInvalid;
  const Result<Anniversary> anniversary = Anniversary::Of({*month, leap, *day}, rule);
  if (!anniversary) return anniversary.refusal();
  return NamedAnniversary{std::string(name), *anniversary};
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
