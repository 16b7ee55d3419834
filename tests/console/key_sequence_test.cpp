#include "console/terminal/key_sequence.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/terminal/console_layer.h"
#include "tests/support/test_names.h"

namespace tavoli {
namespace {

// Keys as a short text: an extended key as "#" and its code, Esc as "Esc", a character as
// itself (a control character as "^" and its letter), stray bytes as "!" and their hex digits,
// an unknown key as "?".
std::string Describe(const std::vector<TerminalKey>& keys) {
  std::string text;
  for (const TerminalKey& key : keys) {
    if (!text.empty()) text += ' ';
    switch (key.kind) {
      case TerminalKey::Kind::Extended: text += "#" + std::to_string(key.code); break;
      case TerminalKey::Kind::Unknown: text += "?"; break;
      case TerminalKey::Kind::StrayByte:
        text += "!";
        for (char c : key.text) {
          char hex[3];
          std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
          text += hex;
        }
        break;
      case TerminalKey::Kind::Character:
        if (key.text == "\x1b") text += "Esc";
        else if (static_cast<unsigned char>(key.text[0]) < 0x20) text += std::string("^") + static_cast<char>(key.text[0] + 64);
        else text += key.text;
        break;
    }
  }
  return text;
}

struct SequenceCase {
  const char* bytes;
  const char* keys;
};

class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

std::string NameOfCase(const ::testing::TestParamInfo<SequenceCase>& info) {
  return testing::NameOfBytes(info.param.bytes);
}

TEST_P(KeySequenceTest, MakesKeys) {
  EXPECT_EQ(Describe(KeysOfBytes(GetParam().bytes)), GetParam().keys) << GetParam().bytes + 1;
}

// Home 71, Up 72, Page Up 73, Left 75, keypad centre 76, Right 77, End 79, Down 80, Page Down 81,
// Insert 82, Delete 83, F1 to F10 59 to 68, F11 133, F12 134.
INSTANTIATE_TEST_SUITE_P(
    EditingKeys, KeySequenceTest,
    ::testing::Values(SequenceCase{"\x1b[1~", "#71"}, SequenceCase{"\x1b[4~", "#79"}, SequenceCase{"\x1b[H", "#71"},
                      SequenceCase{"\x1b[F", "#79"}, SequenceCase{"\x1bOH", "#71"}, SequenceCase{"\x1bOF", "#79"},
                      SequenceCase{"\x1b[7~", "#71"}, SequenceCase{"\x1b[8~", "#79"}, SequenceCase{"\x1b[5~", "#73"},
                      SequenceCase{"\x1b[6~", "#81"}, SequenceCase{"\x1b[2~", "#82"}, SequenceCase{"\x1b[3~", "#83"},
                      SequenceCase{"\x1b[A\x1b[B\x1b[C\x1b[D", "#72 #80 #77 #75"},
                      SequenceCase{"\x1bOA\x1bOB\x1bOC\x1bOD", "#72 #80 #77 #75"},
                      SequenceCase{"\x1b[E", "#76"}, SequenceCase{"\x1b[G", "#76"},
                      // a modifier of 1 is no modifier
                      SequenceCase{"\x1b[1;1H", "#71"}),
    NameOfCase);

INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, KeySequenceTest,
    ::testing::Values(
        // xterm and vt100
        SequenceCase{"\x1bOP\x1bOQ\x1bOR\x1bOS", "#59 #60 #61 #62"},
        SequenceCase{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "#63 #64 #65 #66 #67 #68"},
        SequenceCase{"\x1b[23~\x1b[24~", "#133 #134"},
        // PuTTY, rxvt and the vt220
        SequenceCase{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", "#59 #60 #61 #62"},
        // the linux console
        SequenceCase{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "#59 #60 #61 #62 #63"}),
    NameOfCase);

INSTANTIATE_TEST_SUITE_P(
    UnknownSequencesAreOneKey, KeySequenceTest,
    ::testing::Values(SequenceCase{"\x1b[1;5H", "?"}, SequenceCase{"\x1b[5;2~", "?"}, SequenceCase{"\x1b[1;2P", "?"},
                      SequenceCase{"\x1b[99~", "?"}, SequenceCase{"\x1b[Z", "?"}, SequenceCase{"\x1b[200~x", "? x"},
                      SequenceCase{"\x1b[<0;12;5M", "?"}, SequenceCase{"\x1b[?1;2c", "?"},
                      SequenceCase{"\x1b[1 q", "?"}, SequenceCase{"\x1b[[Z", "?"}, SequenceCase{"\x1bOz", "?"},
                      // Alt and a key
                      SequenceCase{"\x1bx", "?"}, SequenceCase{"\x1b[", "?"}, SequenceCase{"\x1bO", "?"},
                      SequenceCase{"\x1b[1", "?"},
                      // a very long sequence stays one key
                      SequenceCase{"\x1b[11111111111111111111111111111111111111111111111111~1", "? 1"},
                      SequenceCase{"\x1b[1;2;3~", "?"}, SequenceCase{"\x1b[99999999999~", "?"}),
    NameOfCase);

INSTANTIATE_TEST_SUITE_P(
    EscAndWhatFollows, KeySequenceTest,
    ::testing::Values(SequenceCase{"\x1b", "Esc"}, SequenceCase{"\x1b\x1b", "Esc Esc"},
                      SequenceCase{"\x1b\x1b[A", "Esc #72"}, SequenceCase{"\x1b\r", "Esc ^M"},
                      SequenceCase{"\x1b\xe5\xb9\xb4", "Esc 年"},
                      // a byte that cannot belong to a sequence ends it and is kept
                      SequenceCase{"\x1b[1\r", "? ^M"}, SequenceCase{"\x1b[1\x1b[4~", "? #79"},
                      SequenceCase{"\x1b[[\r", "? ^M"}, SequenceCase{"\x1bO\x7f", "? \x7f"},
                      SequenceCase{"\x1b[1~\x1b[4~12", "#71 #79 1 2"}, SequenceCase{"1\x1b[6~", "1 #81"},
                      // the vt100 keypad in application mode types its characters
                      SequenceCase{"\x1bOp\x1bOy\x1bOm\x1bOM", "0 9 - ^M"}),
    NameOfCase);

INSTANTIATE_TEST_SUITE_P(
    Utf8, KeySequenceTest,
    ::testing::Values(SequenceCase{"1998", "1 9 9 8"}, SequenceCase{"年份", "年 份"}, SequenceCase{"é😀", "é 😀"},
                      // a byte that is no character never takes the one after it
                      SequenceCase{"\xff" "5", "!ff 5"}, SequenceCase{"\xe5\xb9" "5", "!e5b9 5"},
                      SequenceCase{"\xe5" "\xe5\xb9\xb4", "!e5 年"}, SequenceCase{"\x80\xbf", "!80 !bf"},
                      SequenceCase{"\xe5\xb9", "!e5b9"}, SequenceCase{"\xe5\x1b[H", "!e5 #71"},
                      // overlong forms, surrogates and code points beyond U+10FFFF
                      SequenceCase{"\xc0\xaf", "!c0 !af"}, SequenceCase{"\xe0\x80\xaf", "!e0 !80 !af"},
                      SequenceCase{"\xed\xa0\x80", "!ed !a0 !80"}, SequenceCase{"\xf4\x90\x80\x80", "!f4 !90 !80 !80"},
                      SequenceCase{"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"}),
    NameOfCase);

// A terminal in a Big5 locale sends Big5 bytes; its keys are UTF-8 characters all the same.
struct CharsetCase {
  const char* charset;
  const char* bytes;
  const char* keys;
  friend void PrintTo(const CharsetCase& c, std::ostream* out) { *out << c.charset << " " << c.keys; }
};

class KeySequenceCharsetTest : public ::testing::TestWithParam<CharsetCase> {};

std::string NameOfCharsetCase(const ::testing::TestParamInfo<CharsetCase>& info) {
  return testing::NameOfBytes(info.param.charset) + "_" + testing::NameOfBytes(info.param.bytes);
}

TEST_P(KeySequenceCharsetTest, MakesKeys) {
  EXPECT_EQ(Describe(KeysOfBytes(GetParam().bytes, GetParam().charset)), GetParam().keys)
      << GetParam().charset << " " << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Big5, KeySequenceCharsetTest,
    ::testing::Values(
        // 年 is A6 7E: its second byte is "~" when read alone
        CharsetCase{"BIG5", "\xa6\x7e\xaa\xed.txt", "年 表 . t x t"}, CharsetCase{"CP950", "\xa6\x7e", "年"},
        CharsetCase{"BIG5-HKSCS", "\x9d\xef\xa4\xa4", "嘅 中"}, CharsetCase{"BIG5", "\x9d\xef", "!9d !ef"},
        // Big5-HKSCS writes a few accented letters as a letter and its accent
        CharsetCase{"BIG5-HKSCS", "\x88\x62", "\xc3\x8a \xcc\x84"},
        CharsetCase{"BIG5", "1998\r\x7f", "1 9 9 8 ^M \x7f"},
        // a byte that is no character never takes the one after it
        CharsetCase{"BIG5", "\xa6\r", "!a6 ^M"}, CharsetCase{"BIG5", "\xa6\x1b[A", "!a6 #72"},
        CharsetCase{"BIG5", "\xa6", "!a6"}, CharsetCase{"BIG5", "\xff" "5", "!ff 5"},
        CharsetCase{"BIG5", "\xa6" "0\xa6\x7e", "!a6 0 年"}, CharsetCase{"BIG5", "\x1b\xa6\x7e", "Esc 年"},
        CharsetCase{"BIG5", "\x1b[5~\xa6\x7e", "#73 年"},
        // a set unknown here types no character beyond ASCII
        CharsetCase{"NO-SUCH-SET", "a\xa6\x7e", "a !a6 ~"},
        // UTF-8 by any of its names
        CharsetCase{"utf8", "年", "年"}, CharsetCase{"UTF-8", "\xa6\x7e", "!a6 ~"}),
    NameOfCharsetCase);

TEST(KeySequenceReader, ABig5CharacterIsOneKey) {
  KeySequenceReader reader("BIG5");
  reader.Feed('\xa6');
  EXPECT_TRUE(reader.Pending());
  EXPECT_FALSE(reader.HasKey());
  reader.Feed('\x7e');
  EXPECT_FALSE(reader.Pending());
  ASSERT_TRUE(reader.HasKey());
  const TerminalKey key = reader.TakeKey();
  EXPECT_EQ(key.kind, TerminalKey::Kind::Character);
  EXPECT_EQ(key.text, "年");
  EXPECT_EQ(key.code, 0xE5);  // its first byte in UTF-8, as on a UTF-8 terminal
  EXPECT_FALSE(reader.HasKey());
}

TEST(KeySequenceCodes, CharactersGiveTheirFirstByte) {
  const std::vector<TerminalKey> keys = KeysOfBytes("a\r\n\x7f\b\x1b\xe5\xb9\xb4\xff");
  ASSERT_EQ(keys.size(), 8u);
  const int codes[] = {'a', keycode::Enter, keycode::Enter, keycode::Backspace, keycode::Backspace,
                       keycode::Escape, 0xE5, 0xFF};
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].code, codes[i]) << i;
  EXPECT_EQ(KeysOfBytes("\x1b[1;5H")[0].code, 0);
}

TEST(KeySequenceReader, WaitsForTheRestOfASequence) {
  KeySequenceReader reader;
  reader.Feed("\x1b[1");
  EXPECT_TRUE(reader.Pending());
  EXPECT_FALSE(reader.HasKey());
  reader.Feed('~');
  EXPECT_FALSE(reader.Pending());
  ASSERT_TRUE(reader.HasKey());
  EXPECT_EQ(reader.TakeKey().code, keycode::Home);
  // A lone Esc is Esc only once nothing followed it.
  reader.Feed('\x1b');
  EXPECT_FALSE(reader.HasKey());
  reader.Timeout();
  ASSERT_TRUE(reader.HasKey());
  EXPECT_EQ(reader.TakeKey().code, keycode::Escape);
  EXPECT_FALSE(reader.HasKey());
  reader.Timeout();  // nothing pending: no key
  EXPECT_FALSE(reader.HasKey());
}

}  // namespace
}  // namespace tavoli
