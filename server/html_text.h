#pragma once
// Text put into HTML: every character HTML gives a meaning escaped, in content and in quoted
// attribute values alike.
#include <string>
#include <string_view>

namespace tavoli::server {

std::string HtmlEscaped(std::string_view text);

}  // namespace tavoli::server
