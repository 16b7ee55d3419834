#pragma once
// Text for people in the character set of the user's locale, as Tavolid speaks to its terminal:
// UTF-8, Big5, Big5-HKSCS or another set that holds Chinese, a character without a code there as
// "?". A locale whose set holds no Chinese (C, POSIX, ISO-8859-1) gets UTF-8, which most terminals
// show. JSON and iCalendar files stay UTF-8 wherever they go (KeepUtf8).
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace tavoli {
class CharsetConverter;
}

namespace tavoli::command {

// The character set to write text in, from the environment's LC_ALL, LC_CTYPE or LANG; "" when
// that is UTF-8 or holds no Chinese, so that the text stays as it is.
std::string LocaleTextCharset();

// utf8 in charset ("" leaves it as it is).
std::string LocaleText(std::string_view utf8, const std::string& charset);

// Converts what is written through it from UTF-8 to charset, whole characters at a time, and
// hands it to target.
class LocaleTextBuffer : public std::streambuf {
 public:
  LocaleTextBuffer(std::streambuf* target, const std::string& charset);
  ~LocaleTextBuffer() override;
  // From now on the bytes pass as they are.
  void KeepUtf8();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  bool Send(bool all);
  std::streambuf* target_;
  std::unique_ptr<CharsetConverter> converter_;  // none once the bytes pass as they are
  std::string pending_;
};

// Lets the bytes written to out pass unconverted from now on, when out converts them.
void KeepUtf8(std::ostream& out);

}  // namespace tavoli::command
