#pragma once
// Text laid out in columns for a terminal: a Chinese character takes two columns, an ASCII one.
#include <string>
#include <string_view>

namespace tavoli::command {

int TextWidth(std::string_view utf8);
std::string Blanks(int count);
// utf8 and blanks after it (PadToWidth) or before it (PadLeftToWidth) up to width columns.
std::string PadToWidth(std::string_view utf8, int width);
std::string PadLeftToWidth(std::string_view utf8, int width);

}  // namespace tavoli::command
