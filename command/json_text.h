#pragma once
// A small JSON writer: values are built as text, objects keep their keys in the order given.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavoli::command {

// A JSON string with the characters JSON requires escaped; UTF-8 passes as it is.
std::string JsonString(std::string_view text);
std::string JsonNumber(long long n);
std::string JsonBool(bool b);
inline constexpr std::string_view JsonNull = "null";

class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string value);
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::string>> members_;
};

std::string JsonArray(const std::vector<std::string>& values);

}  // namespace tavoli::command
