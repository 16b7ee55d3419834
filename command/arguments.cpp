#include "command/arguments.h"

#include <cctype>

namespace tavoli::command {
namespace {

bool LooksLikeNumber(const std::string& word) {
  return word.size() > 1 && word[0] == '-' && std::isdigit(static_cast<unsigned char>(word[1]));
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& words, const ArgumentSpec& spec) {
  ParsedArguments parsed;
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word.empty() || word[0] != '-' || word == "-" || LooksLikeNumber(word)) {
      parsed.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    if (spec.valueOptions.count(name)) {
      if (equals != std::string::npos) {
        parsed.values[name] = word.substr(equals + 1);
      } else if (i + 1 < words.size()) {
        parsed.values[name] = words[++i];
      } else {
        parsed.error = "選項 " + name + " 缺少值";
        return parsed;
      }
    } else if (spec.flags.count(word)) {
      parsed.flags.insert(word);
    } else {
      parsed.error = "不明的選項 '" + word + "'";
      return parsed;
    }
  }
  return parsed;
}

std::optional<int> ParseInt(const std::string& text) {
  size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const size_t digits = text.size() - i;
  if (digits == 0 || digits > 9) return std::nullopt;
  for (size_t k = i; k < text.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  }
  const int magnitude = std::stoi(text.substr(i));
  return text[0] == '-' ? -magnitude : magnitude;
}

}  // namespace tavoli::command
