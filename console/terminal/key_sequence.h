#pragma once
// Turning the bytes a terminal sends into keys, whatever its terminal description says: after an
// Esc the whole escape sequence is taken ("ESC [ ... final", "ESC O x", the linux console's
// "ESC [ [ x"), and the common ones (xterm, vt100, PuTTY and linux forms of the arrows, Home, End,
// Page Up, Page Down, Insert, Delete and F1 to F12) become the extended key codes of keycode.
// Anything else after an Esc is one unknown key, never Esc followed by text; a lone Esc is Esc
// once no byte followed it for a short while (Timeout). Characters are taken whole in the
// terminal's character set (UTF-8, or a multibyte set such as Big5, whose two bytes make one key)
// and given as UTF-8; a byte that cannot start or continue one is a key of its own and never
// takes the byte after it.
//
// A pure byte-to-key machine, so that it can be tested and fuzzed without a terminal.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/locale_text.h"

namespace tavoli {

struct TerminalKey {
  enum class Kind {
    Character,  // a typed character: text holds its UTF-8 bytes
    Extended,   // an extended key: code is its second code (keycode::Home, keycode::F1, ...)
    StrayByte,  // bytes that are no valid character of the terminal's set: text holds them
    Unknown,    // an escape sequence with no code here (a shifted key, Alt and a letter, ...)
  };
  Kind kind = Kind::Unknown;
  std::string text;
  // The one-byte code ReadKeyCode gives: a character's first byte in UTF-8 (LF reads as ENTER,
  // DEL as backspace), an extended key's second code; 0 for an unknown key.
  int code = 0;

  bool operator==(const TerminalKey&) const = default;
};

class KeySequenceReader {
 public:
  // How long the bytes after an Esc (or the rest of a character) may take to arrive before what
  // came stands alone: vim's default 'ttimeoutlen', long enough for a slow link.
  static constexpr int EscapeWaitMilliseconds = 100;

  // charset: the character set of the terminal's locale (nl_langinfo(CODESET)).
  explicit KeySequenceReader(const std::string& charset = "UTF-8");

  void Feed(unsigned char byte);
  void Feed(std::string_view bytes);
  // No byte arrived for EscapeWaitMilliseconds: what waits for more bytes becomes a key.
  void Timeout();

  // True when bytes wait for the rest of their sequence (the caller waits a little, then
  // calls Timeout).
  bool Pending() const { return !pending_.empty(); }
  bool HasKey() const { return !keys_.empty(); }
  // The oldest key completed; only when HasKey.
  TerminalKey TakeKey();

 private:
  void Emit(TerminalKey key);
  void EmitCharacter(std::string text);
  void EmitStray();
  void EmitUnknown();
  void FeedEscape(unsigned char byte);
  void FeedUtf8(unsigned char byte);
  void FeedLocal(unsigned char byte);
  void FinishSequence(unsigned char final);

  std::deque<TerminalKey> keys_;
  // The bytes of an unfinished escape sequence or UTF-8 character (bounded: a sequence's
  // parameters beyond its first few bytes only mark it as unknown).
  std::string pending_;
  bool overlong_ = false;
  bool utf8_ = true;
  LocalDecoder local_;
};

// Every key of bytes, as if the bytes had been followed by a pause.
std::vector<TerminalKey> KeysOfBytes(std::string_view bytes, const std::string& charset = "UTF-8");

}  // namespace tavoli
