#pragma once
// Checks and cleaning of the UTF-8 text that callers hand the library, such as the names of
// anniversaries.
#include <string>
#include <string_view>

namespace tavoli {

// Well-formed UTF-8 (RFC 3629): no stray continuation bytes, overlong forms, surrogates or code
// points beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
// The text with every line break (CR LF, CR, LF) as one LF, every other control character (C0
// but for tab, which becomes a blank, DEL, C1) removed and every byte that opens no UTF-8
// character as U+FFFD: what a TEXT value of a calendar file may carry once its LF is escaped.
std::string WithoutControls(std::string_view utf8);

}  // namespace tavoli
