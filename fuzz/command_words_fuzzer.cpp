// The tavoli command's reading of its words (options, whole numbers, dates), how its messages show
// them, and the folding of iCalendar lines, on any bytes: the input is split at NUL bytes into words.
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "almanac/icalendar.h"
#include "command/arguments.h"
#include "command/shown_text.h"
#include "core/utf8.h"
#include "fuzz_check.h"

namespace {

using tavoli::fuzz::Check;
using tavoli::fuzz::Hex;

// Sign and digits, nothing else: the whole-number form. A magnitude beyond an int's is held at the
// int's end of its sign, outside every range the command takes.
std::optional<int> Expected(const std::string& text) {
  size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::string digits = text.substr(start);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const bool negative = text[0] == '-';
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error == std::errc::result_out_of_range || magnitude > INT_MAX) return negative ? INT_MIN : INT_MAX;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// Whether every character is a whole UTF-8 sequence.
bool WholeCharacters(const std::string& text) {
  // The loop has no step of its own: NextGlyph moves pos on, so the lead byte must be read before
  // that call.
  for (size_t pos = 0; pos < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    const std::string_view glyph = tavoli::NextGlyph(text, pos);
    if (tavoli::IsContinuationByte(lead) || static_cast<int>(glyph.size()) != tavoli::Utf8SequenceLength(lead)) {
      return false;
    }
  }
  return true;
}

// A word as a message shows it: whole UTF-8 characters, no control character but the line feed,
// and a word of printable UTF-8 as it is.
void CheckShown(const std::string& word) {
  const std::string shown = tavoli::command::ShownText(word);
  Check(WholeCharacters(shown), "a word is shown in whole UTF-8 characters", Hex(word));
  bool printable = WholeCharacters(word);
  for (size_t i = 0; i < shown.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(shown[i]);
    const bool c1 = c == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) < 0xA0;
    Check((c >= 0x20 || c == '\n') && c != 0x7F && !c1, "no control character is shown", Hex(word));
  }
  for (size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    const bool c1 = c == 0xC2 && i + 1 < word.size() && static_cast<unsigned char>(word[i + 1]) < 0xA0;
    // Leads that may open an overlong form, a surrogate or more than U+10FFFF are left out: such
    // bytes walk as whole characters but are no UTF-8.
    if ((c < 0x20 && c != '\n') || c == 0x7F || c1 || c == 0xC0 || c == 0xC1 || c >= 0xF4 || c == 0xE0 || c == 0xED ||
        c == 0xF0) {
      printable = false;
    }
  }
  if (printable) Check(shown == word, "a printable word is shown as it is", Hex(word));
}

// Folds the word as one content line, then undoes it by hand: cut at each CR LF, drop the blank
// that opens a continuation, join the pieces and compare.
void CheckFolding(const std::string& word) {
  std::string line;
  for (const char c : word) {
    // Line breaks are left out first, since one inside the content could not be told from a fold.
    if (c != '\r' && c != '\n') line += c;
  }
  const std::string folded = tavoli::FoldedContentLine(line);
  Check(folded.size() >= 2 && folded.ends_with("\r\n"), "a folded line ends with CR LF", Hex(line));
  const bool utf8 = WholeCharacters(line);
  std::string unfolded;
  size_t start = 0;
  while (start < folded.size()) {
    const size_t end = folded.find("\r\n", start);
    Check(end != std::string::npos, "every physical line ends with CR LF", Hex(line));
    const std::string physical = folded.substr(start, end - start);
    // The 75 includes a continuation's leading blank, still present here, but not the CR LF.
    Check(physical.size() <= 75, "no physical line is longer than 75 octets", Hex(line));
    std::string content = physical;
    if (start > 0) {
      Check(!physical.empty() && physical[0] == ' ', "a continuation begins with a blank", Hex(line));
      content = physical.substr(1);
      // Checked for whole UTF-8 only: in arbitrary bytes a piece may begin with a stray
      // continuation byte though no character was split.
      if (utf8) {
        Check(!content.empty() && (static_cast<unsigned char>(content[0]) & 0xC0) != 0x80,
              "a fold never splits a character", Hex(line));
      }
    }
    unfolded += content;
    start = end + 2;
  }
  Check(unfolded == line, "unfolding gives the line back", Hex(line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t nul; (nul = input.find('\0', start)) != std::string::npos; start = nul + 1) {
    words.push_back(input.substr(start, nul - start));
  }
  words.push_back(input.substr(start));

  using namespace tavoli::command;
  const AcceptedArguments accepted{{"--json", "--leap"}, {"--from", "-o"}};
  const Checked<ParsedArguments> parsed = ParseArguments(words, accepted);
  if (parsed) {
    Check(parsed->positional.size() <= words.size(), "no more positional arguments than words");
    for (const std::string& flag : parsed->flags) Check(accepted.flags.count(flag) == 1, "only known flags", flag);
    for (const auto& [name, value] : parsed->values) Check(accepted.valueOptions.count(name) == 1, "only known options", name);
  } else {
    Check(parsed.failure().status == BadUsage && !parsed.failure().message.empty(), "a usage failure that says why");
  }
  for (const std::string& word : words) {
    const std::optional<int> n = ParseInt(word);
    const std::optional<int> expected = Expected(word);
    Check(n == expected, "ParseInt reads the whole-number form", Hex(word));
    if (n) Check(ParseInt(std::to_string(*n)) == n, "a number written again reads the same", Hex(word));
    if (const std::optional<DateWord> date = ParseIsoDate(word)) {
      const std::string again = std::to_string(date->year) + "-" + std::to_string(date->month) + "-" + std::to_string(date->day);
      const std::optional<DateWord> reread = ParseIsoDate(again);
      Check(reread && reread->year == date->year && reread->month == date->month && reread->day == date->day,
            "a date written again reads the same", Hex(word));
    }
    CheckFolding(word);
    CheckShown(word);
  }
  return 0;
}
