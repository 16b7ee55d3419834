#pragma once
// A message as it may reach a terminal: the words it echoes come from the user and may hold any
// byte, so that control characters (an escape sequence would retitle or repaint the terminal)
// show as "?", as Tavolid shows them, and bytes that are no UTF-8 as "\xNN".
#include <string>
#include <string_view>

namespace tavoli::command {

// The text with its line feeds kept and every other control character (C0, DEL, C1) as "?".
std::string ShownText(std::string_view text);

}  // namespace tavoli::command
