/*
 * Builds JSON by joining pieces that must already be JSON, so plain text has to pass through
 * JsonString before it is added to an object or array.
 */
#include "command/json_text.h"

#include <cstdio>

namespace tavoli::command {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonNumber(long long n) { return std::to_string(n); }

std::string JsonBool(bool b) { return b ? "true" : "false"; }

// The key is quoted here but the value is not; a key added twice is written twice.
JsonObject& JsonObject::Add(std::string_view key, std::string value) {
  members_.emplace_back(JsonString(key), std::move(value));
  return *this;
}

std::string JsonObject::Text() const {
  std::string out = "{";
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i > 0) out += ",";
    out += members_[i].first + ":" + members_[i].second;
  }
  return out + "}";
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ",";
    out += values[i];
  }
  return out + "]";
}

}  // namespace tavoli::command
