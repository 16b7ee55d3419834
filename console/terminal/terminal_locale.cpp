#include "console/terminal/terminal_locale.h"

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cwchar>

namespace tavoli {

namespace {

// A few of the characters every screen shows.
constexpr wchar_t ProbeCharacters[] = {L'中', L'曆', L'農', L'閏'};

bool ShowsChinese() {
  for (wchar_t c : ProbeCharacters) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    if (std::wcrtomb(bytes, c, &state) == static_cast<std::size_t>(-1)) return false;
  }
  return true;
}

// Anything but printable ASCII as "?", for the message.
std::string Ascii(const char* text) {
  std::string plain = text != nullptr ? text : "";
  for (char& c : plain) {
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return plain;
}

}  // namespace

Outcome<std::string> SetUpTerminalLocale() {
  const char* chosen = std::setlocale(LC_ALL, "");
  const std::string ctype = chosen != nullptr ? std::setlocale(LC_CTYPE, nullptr) : "C";
  if (chosen == nullptr || ctype == "C" || ctype == "POSIX") std::setlocale(LC_ALL, "C.UTF-8");
  // Numbers keep their decimal point whatever the user's locale writes for one.
  std::setlocale(LC_NUMERIC, "C");
  std::string charset = nl_langinfo(CODESET);
  if (!ShowsChinese()) {
    return Failure{"Tavolid cannot show Chinese in the locale " + Ascii(std::setlocale(LC_CTYPE, nullptr)) +
                   " (character set " + Ascii(charset.c_str()) +
                   "). Set LC_ALL or LANG to a UTF-8 or Big5 locale, for example LANG=C.UTF-8 or LANG=zh_TW.BIG5."};
  }
  return charset;
}

}  // namespace tavoli
