/*
 * Sits between an output stream and its real buffer and turns UTF-8 into the locale's character
 * set. LocaleTextCharset picks the set, with an empty name meaning no conversion, and LocaleText
 * converts a complete string in one go. LocaleTextBuffer does the same for a stream: written bytes
 * collect in pending_, and Send converts them up to the last whole character and passes them to
 * the target. KeepUtf8 flushes what is pending and drops the converter, so it has to be called
 * before the bytes that must stay UTF-8 are written.
 */
#include "command/locale_output.h"

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <ostream>

#include "system/charset_conversion.h"

namespace tavoli::command {
namespace {

constexpr std::string_view ChineseProbe = "中曆農閏";
// Pending text is converted once 16384 bytes have gathered, or earlier on a flush.
constexpr std::size_t Chunk = 1 << 14;

bool IsUtf8(std::string_view charset) { return charset == "UTF-8" || charset == "utf8" || charset == "UTF8"; }

// The bytes of the UTF-8 character that `lead` opens (1 for a byte that opens none).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  return lead >= 0xC2 ? 2 : 1;
}

// Where the last whole character of text ends.
std::size_t WholeCharacters(std::string_view text) {
  // Steps back over continuation bytes to the last lead byte. For "a" followed by E4 B8, the lead
  // E4 is at index 1 and needs three bytes, 1 + 3 > 3, so the result is 1 and the two bytes wait
  // for the third.
  std::size_t start = text.size();
  for (int back = 0; back < 4 && start > 0; ++back) {
    const auto byte = static_cast<unsigned char>(text[start - 1]);
    if ((byte & 0xC0) != 0x80) {
      // text[start - 1] leads a character: whole when all its bytes are there.
      return start - 1 + SequenceLength(byte) <= text.size() ? text.size() : start - 1;
    }
    --start;
  }
  // Empty text, or a tail with no lead byte in its last four bytes, ends up here. Such a tail is
  // malformed and is let through, as waiting would never complete it.
  return text.size();
}

// text in the converter's set, each character without a code there as "?".
std::string Converted(CharsetConverter& converter, std::string_view text) {
  std::string out;
  while (!text.empty()) {
    ConvertedText part = converter.Convert(text);
    out += part.text;
    if (part.whole()) break;
    out += '?';
    // Skips the whole character that stopped the conversion, so a three-byte one becomes one "?"
    // and not three.
    const std::size_t skip = part.consumed + SequenceLength(static_cast<unsigned char>(text[part.consumed]));
    // A character cut off at the end can claim more bytes than are left, and remove_prefix must
    // not go past the end.
    text.remove_prefix(std::min(skip, text.size()));
  }
  return out;
}

}  // namespace

std::string LocaleTextCharset() {
  // A program starts in the "C" locale, so the environment's locale must be set before nl_langinfo
  // can report its character set.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return {};
  const std::string charset = nl_langinfo(CODESET);
  if (charset.empty() || IsUtf8(charset)) return {};
  CharsetConverter probe(charset.c_str(), "UTF-8");
  if (!probe.usable() || !probe.Convert(ChineseProbe).whole()) return {};
  return charset;
}

std::string LocaleText(std::string_view utf8, const std::string& charset) {
  if (charset.empty()) return std::string(utf8);
  CharsetConverter converter(charset.c_str(), "UTF-8");
  return converter.usable() ? Converted(converter, utf8) : std::string(utf8);
}

LocaleTextBuffer::LocaleTextBuffer(std::streambuf* target, const std::string& charset) : target_(target) {
  if (!charset.empty()) {
    converter_ = std::make_unique<CharsetConverter>(charset.c_str(), "UTF-8");
    if (!converter_->usable()) converter_.reset();
  }
}

// Nothing more will arrive to complete a split character, so the remainder goes out as it is. The
// target is not owned and must outlive this buffer.
LocaleTextBuffer::~LocaleTextBuffer() { Send(true); }

void LocaleTextBuffer::KeepUtf8() {
  // Must precede the reset: text written earlier still needs the converter.
  Send(true);
  converter_.reset();
}

bool LocaleTextBuffer::Send(bool all) {
  const std::size_t end = all ? pending_.size() : WholeCharacters(pending_);
  if (end == 0) return true;
  const std::string out = converter_ ? Converted(*converter_, std::string_view(pending_).substr(0, end))
                                     : pending_.substr(0, end);
  // The bytes are removed before the write, so a failed write is reported once and its text is not
  // sent again.
  pending_.erase(0, end);
  return target_->sputn(out.data(), static_cast<std::streamsize>(out.size())) == static_cast<std::streamsize>(out.size());
}

LocaleTextBuffer::int_type LocaleTextBuffer::overflow(int_type c) {
  // An eof argument carries no character and is treated as a request to flush.
  if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize LocaleTextBuffer::xsputn(const char* bytes, std::streamsize count) {
  // With no converter and nothing held back there is no reason to buffer, so the bytes go straight
  // to the target.
  if (!converter_ && pending_.empty()) return target_->sputn(bytes, count);
  pending_.append(bytes, static_cast<std::size_t>(count));
  if (pending_.size() >= Chunk && !Send(false)) return 0;
  return count;
}

int LocaleTextBuffer::sync() { return Send(false) && target_->pubsync() == 0 ? 0 : -1; }

void KeepUtf8(std::ostream& out) {
  // A stream with another kind of buffer, such as a string stream, gives null here and is left
  // alone.
  if (auto* buffer = dynamic_cast<LocaleTextBuffer*>(out.rdbuf())) buffer->KeepUtf8();
}

}  // namespace tavoli::command
