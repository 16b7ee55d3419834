// The terminal's bytes to keys: every key well formed, nothing pending after a pause, and bytes
// outside escape sequences neither lost nor taken twice. The first byte of the input says after
// which bytes the terminal paused (bit i % 8 for byte i), the second in which character set it
// sends them (UTF-8, Big5, Big5-HKSCS or CP950, its value modulo 4).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/terminal/console_layer.h"
#include "console/terminal/key_sequence.h"
#include "console/terminal/locale_text.h"
#include "core/utf8.h"
#include "fuzz_check.h"

namespace tavoli {
namespace {

bool IsExtendedCode(int code) {
  if (code >= keycode::F1 && code <= keycode::F10) return true;
  switch (code) {
    case keycode::Home: case keycode::Up: case keycode::PageUp: case keycode::Left: case 76:
    case keycode::Right: case keycode::End: case keycode::Down: case keycode::PageDown:
    case keycode::Insert: case keycode::Delete: case 133: case 134:
      return true;
    default:
      return false;
  }
}

constexpr const char* Charsets[] = {"UTF-8", "BIG5", "BIG5-HKSCS", "CP950"};

// The keys' bytes as the terminal sent them: characters back in its set, stray bytes as they came.
std::string BytesOfKeys(const std::vector<TerminalKey>& keys, const std::string& charset) {
  std::string bytes;
  std::string characters;
  auto flush = [&] {
    std::string local;
    fuzz::Check(EncodeLocalText(characters, charset, local), "a character typed in the set has a code in it",
                fuzz::Hex(characters));
    bytes += local;
    characters.clear();
  };
  for (const TerminalKey& key : keys) {
    if (key.kind == TerminalKey::Kind::Character) {
      characters += key.text;
    } else {
      flush();
      bytes += key.text;
    }
  }
  flush();
  return bytes;
}

void CheckKey(const TerminalKey& key) {
  using fuzz::Check;
  switch (key.kind) {
    case TerminalKey::Kind::Character: {
      Check(!key.text.empty(), "a character key has its bytes");
      const auto first = static_cast<unsigned char>(key.text[0]);
      int code = first;
      if (first == '\n') code = keycode::Enter;
      if (first == 0x7F) code = keycode::Backspace;
      Check(key.code == code, "a character's code is its first byte", fuzz::Hex(key.text));
      if (key.text.size() > 1) {
        std::size_t pos = 0;
        NextGlyph(key.text, pos);
        Check(pos == key.text.size() && GlyphCodePoint(key.text) != U'\uFFFD',
              "a character key is one valid UTF-8 character", fuzz::Hex(key.text));
      } else {
        Check(first < 0x80, "a one-byte character is ASCII", fuzz::Hex(key.text));
      }
      break;
    }
    case TerminalKey::Kind::Extended:
      Check(key.text.empty() && IsExtendedCode(key.code), "an extended key has a known code",
            std::to_string(key.code));
      break;
    case TerminalKey::Kind::StrayByte:
      Check(!key.text.empty() && key.text.size() <= 3 && key.code == static_cast<unsigned char>(key.text[0]),
            "stray bytes are at most an unfinished character", fuzz::Hex(key.text));
      Check(static_cast<unsigned char>(key.text[0]) >= 0x80, "stray bytes are not ASCII", fuzz::Hex(key.text));
      break;
    case TerminalKey::Kind::Unknown:
      Check(key.text.empty() && key.code == 0, "an unknown key carries nothing");
      break;
  }
}

}  // namespace
}  // namespace tavoli

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavoli;
  if (size < 2) return 0;
  const std::uint8_t pauses = data[0];
  const std::string charset = Charsets[data[1] % 4];
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  KeySequenceReader reader(charset);
  std::vector<TerminalKey> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    reader.Feed(static_cast<unsigned char>(bytes[i]));
    if ((pauses >> (i % 8)) & 1) {
      reader.Timeout();
      fuzz::Check(!reader.Pending(), "nothing waits after a pause");
    }
    while (reader.HasKey()) keys.push_back(reader.TakeKey());
  }
  reader.Timeout();
  fuzz::Check(!reader.Pending(), "nothing waits after a pause");
  while (reader.HasKey()) keys.push_back(reader.TakeKey());

  for (const TerminalKey& key : keys) CheckKey(key);
  fuzz::Check(keys.size() <= bytes.size(), "no more keys than bytes");
  if (bytes.find('\x1b') == std::string::npos) {
    // Big5 has two characters of two codes each; either code takes two bytes.
    const std::string joined = BytesOfKeys(keys, charset);
    fuzz::Check(IsUtf8Charset(charset) ? joined == bytes : joined.size() == bytes.size(),
                "without an Esc the keys are the bytes cut into characters",
                fuzz::Hex(bytes) + "\n" + fuzz::Hex(joined));
  }
  // Fed in one go with no pause, the same bytes give the same keys.
  if (pauses == 0) {
    fuzz::Check(KeysOfBytes(bytes, charset) == keys, "keys do not depend on how the bytes are fed");
  }
  return 0;
}
