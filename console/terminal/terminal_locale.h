#pragma once
// The locale Tavolid talks to its terminal in: the user's own, whose character set must be able
// to show Chinese (UTF-8, Big5, Big5-HKSCS, ...). The plain C and POSIX locales (and a locale
// that is not installed) give way to C.UTF-8, as most terminals expect UTF-8 then; a locale of a
// set without Chinese (ISO-8859-1, ASCII) is refused, since every character would show as "?".
#include <string>

#include "system/outcome.h"

namespace tavoli {

// Sets the program's locale from the environment (numbers keep their decimal point). Gives the
// character set of keys and file names (nl_langinfo(CODESET)), or why the locale cannot serve, in
// plain ASCII (the terminal may show nothing else).
Outcome<std::string> SetUpTerminalLocale();

}  // namespace tavoli
