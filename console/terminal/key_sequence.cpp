#include "console/terminal/key_sequence.h"

#include "console/terminal/console_layer.h"
#include "core/utf8.h"

namespace tavoli {

namespace {

constexpr unsigned char Esc = 0x1B;
// Longest escape sequence kept whole ("ESC [ 2 4 ; 1 ~" is 7 bytes); longer ones are unknown.
constexpr std::size_t LongestSequence = 16;
// The codes an extended key has without a name in keycode.
constexpr int KeypadCentre = 76;
constexpr int F11 = 133;
constexpr int F12 = 134;

bool IsFinalByte(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

// Bytes of the UTF-8 character a lead byte opens; 0 for a byte that opens none.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
bool ContinuesUtf8(unsigned char lead, std::size_t index, unsigned char byte) {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (index == 1) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return byte >= low && byte <= high;
}

// "ESC [ n ~": the vt220 and xterm editing keys, PuTTY's and xterm's function keys.
int CodeOfTildeKey(int number) {
  switch (number) {
    case 1: case 7: return keycode::Home;
    case 2: return keycode::Insert;
    case 3: return keycode::Delete;
    case 4: case 8: return keycode::End;
    case 5: return keycode::PageUp;
    case 6: return keycode::PageDown;
    case 11: case 12: case 13: case 14: case 15: return keycode::F1 + (number - 11);
    case 17: case 18: case 19: case 20: case 21: return keycode::F1 + 5 + (number - 17);
    case 23: return F11;
    case 24: return F12;
    default: return 0;
  }
}

// The final letter of "ESC [ x" and "ESC O x" (cursor keys in either mode, Home and End, vt100's
// PF1 to PF4 as F1 to F4, the keypad's centre key).
int CodeOfFinalLetter(unsigned char final) {
  switch (final) {
    case 'A': return keycode::Up;
    case 'B': return keycode::Down;
    case 'C': return keycode::Right;
    case 'D': return keycode::Left;
    case 'H': return keycode::Home;
    case 'F': return keycode::End;
    case 'E': case 'G': return KeypadCentre;
    case 'P': case 'Q': case 'R': case 'S': return keycode::F1 + (final - 'P');
    default: return 0;
  }
}

// The character a vt100 keypad key in application mode types ("ESC O p" is 0, "ESC O M" ENTER).
char KeypadCharacter(unsigned char final) {
  if (final >= 'p' && final <= 'y') return static_cast<char>('0' + (final - 'p'));
  switch (final) {
    case 'M': return '\r';
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    case 'X': return '=';
    default: return 0;
  }
}

// Up to two numbers separated by ";" ("1;5"); -1 for a number left out. False for anything else
// (private markers such as "<" or "?", intermediate bytes, a third number).
bool ReadParameters(std::string_view text, int& first, int& second) {
  first = -1;
  second = -1;
  int* target = &first;
  for (char c : text) {
    if (c == ';') {
      if (target == &second) return false;
      target = &second;
    } else if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      *target = (*target < 0 ? 0 : *target);
      if (*target > 1000) return false;
      *target = *target * 10 + digit;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

KeySequenceReader::KeySequenceReader(const std::string& charset)
    : utf8_(IsUtf8Charset(charset)), local_(utf8_ ? "" : charset) {}

void KeySequenceReader::Emit(TerminalKey key) { keys_.push_back(std::move(key)); }

void KeySequenceReader::EmitCharacter(std::string text) {
  TerminalKey key;
  key.kind = TerminalKey::Kind::Character;
  key.code = static_cast<unsigned char>(text[0]);
  if (key.code == '\n') key.code = keycode::Enter;
  if (key.code == 0x7F) key.code = keycode::Backspace;
  key.text = std::move(text);
  Emit(std::move(key));
}

void KeySequenceReader::EmitStray() {
  TerminalKey key;
  key.kind = TerminalKey::Kind::StrayByte;
  key.code = static_cast<unsigned char>(pending_[0]);
  key.text = std::move(pending_);
  pending_.clear();
  Emit(std::move(key));
}

void KeySequenceReader::EmitUnknown() {
  pending_.clear();
  overlong_ = false;
  Emit(TerminalKey{});
}

TerminalKey KeySequenceReader::TakeKey() {
  TerminalKey key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeySequenceReader::Feed(std::string_view bytes) {
  for (char byte : bytes) Feed(static_cast<unsigned char>(byte));
}

void KeySequenceReader::Feed(unsigned char byte) {
  if (!pending_.empty()) {
    if (static_cast<unsigned char>(pending_[0]) == Esc) {
      FeedEscape(byte);
    } else if (utf8_) {
      FeedUtf8(byte);
    } else {
      FeedLocal(byte);
    }
    return;
  }
  if (byte == Esc) {
    pending_.assign(1, static_cast<char>(Esc));
  } else if (byte < 0x80) {
    EmitCharacter(std::string(1, static_cast<char>(byte)));
  } else if (!utf8_) {
    FeedLocal(byte);
  } else if (Utf8Length(byte) != 0) {
    pending_.assign(1, static_cast<char>(byte));
  } else {
    pending_.assign(1, static_cast<char>(byte));
    EmitStray();
  }
}

void KeySequenceReader::FeedUtf8(unsigned char byte) {
  const auto lead = static_cast<unsigned char>(pending_[0]);
  if (!ContinuesUtf8(lead, pending_.size(), byte)) {
    // The broken character is one key; the byte that broke it starts afresh.
    EmitStray();
    Feed(byte);
    return;
  }
  pending_ += static_cast<char>(byte);
  if (pending_.size() == Utf8Length(lead)) {
    EmitCharacter(std::move(pending_));
    pending_.clear();
  }
}

void KeySequenceReader::FeedLocal(unsigned char byte) {
  pending_ += static_cast<char>(byte);
  std::string utf8;
  const LocalDecoding decoded = local_.Decode(pending_, utf8);
  if (decoded == LocalDecoding::Incomplete && pending_.size() < LongestLocalCharacter) return;
  if (decoded == LocalDecoding::Character) {
    pending_.clear();
    // One key for each character (Big5-HKSCS writes a few letters with their accent as two).
    std::size_t pos = 0;
    while (pos < utf8.size()) EmitCharacter(std::string(NextGlyph(utf8, pos)));
    return;
  }
  // The first byte is a key of its own; the bytes after it start afresh.
  const std::string rest = pending_.substr(1);
  pending_.resize(1);
  EmitStray();
  Feed(rest);
}

void KeySequenceReader::FeedEscape(unsigned char byte) {
  if (pending_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      pending_ += static_cast<char>(byte);
    } else if (byte == Esc) {
      // The first Esc stands alone; the second may open a sequence.
      EmitCharacter("\x1b");
    } else if (byte >= 0x20 && byte <= 0x7E) {
      EmitUnknown();  // Alt and a key
    } else {
      pending_.clear();
      EmitCharacter("\x1b");
      Feed(byte);
    }
    return;
  }
  const bool linuxFunctionKey = pending_.size() >= 3 && pending_[2] == '[';
  if (pending_.size() == 2 && pending_[1] == '[' && byte == '[') {
    pending_ += static_cast<char>(byte);  // the linux console's "ESC [ [ A" to "ESC [ [ E"
  } else if (IsFinalByte(byte)) {
    if (linuxFunctionKey) {
      pending_.clear();
      TerminalKey key;
      if (byte >= 'A' && byte <= 'E' && !overlong_) {
        key.kind = TerminalKey::Kind::Extended;
        key.code = keycode::F1 + (byte - 'A');
      }
      overlong_ = false;
      Emit(std::move(key));
    } else {
      FinishSequence(byte);
    }
  } else if (byte >= 0x20 && byte <= 0x3F && !linuxFunctionKey) {
    // Parameter and intermediate bytes.
    if (pending_.size() < LongestSequence) {
      pending_ += static_cast<char>(byte);
    } else {
      overlong_ = true;
    }
  } else {
    // A control character, a non-ASCII byte or another Esc cannot belong to the sequence: the
    // sequence so far is one unknown key and the byte starts afresh.
    EmitUnknown();
    Feed(byte);
  }
}

void KeySequenceReader::FinishSequence(unsigned char final) {
  const bool ss3 = pending_[1] == 'O';
  const std::string parameters = pending_.substr(2);
  const bool overlong = overlong_;
  pending_.clear();
  overlong_ = false;
  int first = -1;
  int second = -1;
  if (overlong || !ReadParameters(parameters, first, second) || (second != -1 && second != 1)) {
    // A modified key ("ESC [ 1 ; 5 H" is Ctrl and Home) has no code of its own here.
    EmitUnknown();
    return;
  }
  int code = 0;
  if (!ss3 && final == '~') {
    code = CodeOfTildeKey(first);
  } else if (first == -1 || first == 1) {
    code = CodeOfFinalLetter(final);
    if (code == 0 && ss3 && KeypadCharacter(final) != 0) {
      EmitCharacter(std::string(1, KeypadCharacter(final)));
      return;
    }
  }
  if (code == 0) {
    EmitUnknown();
    return;
  }
  TerminalKey key;
  key.kind = TerminalKey::Kind::Extended;
  key.code = code;
  Emit(std::move(key));
}

void KeySequenceReader::Timeout() {
  if (pending_.empty()) return;
  if (static_cast<unsigned char>(pending_[0]) != Esc) {
    EmitStray();
  } else if (pending_.size() == 1) {
    pending_.clear();
    EmitCharacter("\x1b");
  } else {
    EmitUnknown();
  }
}

std::vector<TerminalKey> KeysOfBytes(std::string_view bytes, const std::string& charset) {
  KeySequenceReader reader(charset);
  reader.Feed(bytes);
  reader.Timeout();
  std::vector<TerminalKey> keys;
  while (reader.HasKey()) keys.push_back(reader.TakeKey());
  return keys;
}

}  // namespace tavoli
