/*
 * Sorts a subcommand's words into flags, option values and positional arguments, and reads single
 * words as integers or dates. ParseArguments goes once from left to right; the order of its tests
 * decides what a word is, and the first word it cannot place ends it. ParseIsoDate cuts a word at
 * its dashes and gives the pieces to ParseInt. Both of these judge spelling alone, so ranges and
 * the existence of a date are left to the caller.
 */
#include "command/arguments.h"

#include <cctype>
#include <climits>

namespace tavoli::command {
namespace {

// The cast is needed because isdigit is undefined for negative char values, which bytes of UTF-8
// text can be.
bool LooksLikeNumber(const std::string& word) {
  return word.size() > 1 && word[0] == '-' && std::isdigit(static_cast<unsigned char>(word[1]));
}

}  // namespace

Checked<ParsedArguments> ParseArguments(const std::vector<std::string>& words, const AcceptedArguments& accepted) {
  ParsedArguments parsed;
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A flag spelt like a number ("-3") is the flag; the number is written "-03", or after "--".
    if (!optionsEnded && accepted.flags.count(word)) {
      parsed.flags.insert(word);
      continue;
    }
    // A lone "-" and "-103" are positional, as is every word after "--", including a second "--".
    if (optionsEnded || word.empty() || word[0] != '-' || word == "-" || LooksLikeNumber(word)) {
      parsed.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first "=" divides the word, so a value may contain more of them. Without one,
    // substr takes the whole word.
    const size_t equals = word.find('=');
    const std::string given = word.substr(0, equals);
    std::string name = given;
    if (const auto alias = accepted.aliases.find(name); alias != accepted.aliases.end()) name = alias->second;
    if (accepted.valueOptions.count(name)) {
      if (equals != std::string::npos) {
        parsed.values[name] = word.substr(equals + 1);
      } else if (i + 1 < words.size()) {
        // The next word is taken whatever it looks like, so "--from -103" works and "--from
        // --json" makes "--json" the value.
        parsed.values[name] = words[++i];
      } else {
        return UsageFailure("選項 " + given + " 缺少值");
      }
      parsed.lists[name].push_back(parsed.values[name]);
    } else if (equals == std::string::npos && accepted.flags.count(name)) {
      // Flags reached through an alias arrive here. One written with a value, such as "--json=1",
      // is refused below as unknown.
      parsed.flags.insert(name);
    } else {
      return UsageFailure("不明的選項 '" + word + "'");
    }
  }
  return parsed;
}

std::optional<int> ParseInt(const std::string& text) {
  size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  const bool negative = text[0] == '-';
  long long magnitude = 0;
  for (size_t k = i; k < text.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    // Growth stops once the magnitude passes INT_MAX, which keeps it well inside a long long,
    // while the loop still checks that the remaining characters are digits.
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[k] - '0');
  }
  if (magnitude > INT_MAX) return negative ? INT_MIN : INT_MAX;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::optional<DateWord> ParseIsoDate(const std::string& text) {
  // The search skips a leading minus, which is the year's sign: "-103-3-1" is cut into "-103", "3"
  // and "1".
  const size_t first = text.find('-', !text.empty() && text[0] == '-' ? 1 : 0);
  if (first == std::string::npos) return std::nullopt;
  const size_t second = text.find('-', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string yearText = text.substr(0, first);
  const std::string monthText = text.substr(first + 1, second - first - 1);
  const std::string dayText = text.substr(second + 1);
  if (monthText.size() > 2 || dayText.size() > 2) return std::nullopt;
  // ParseInt accepts signs, so "1998-+6-1" would pass without this test. Empty parts are left for
  // ParseInt to reject.
  for (const std::string* part : {&monthText, &dayText}) {
    if (part->find_first_of("+-") != std::string::npos) return std::nullopt;
  }
  const auto year = ParseInt(yearText), month = ParseInt(monthText), day = ParseInt(dayText);
  if (!year || !month || !day) return std::nullopt;
  return DateWord{*year, *month, *day};
}

}  // namespace tavoli::command
