// A typed name in the bytes of the terminal's character set.
#include "console/terminal/locale_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"

namespace tavoli {
namespace {

struct LocalCase {
  const char* charset;
  const char* utf8;
  const char* local;
  friend void PrintTo(const LocalCase& c, std::ostream* out) { *out << c.charset << " " << c.utf8; }
};

class LocalTextTest : public ::testing::TestWithParam<LocalCase> {};

std::string NameOfCase(const ::testing::TestParamInfo<LocalCase>& info) {
  return testing::NameOfBytes(info.param.charset) + "_" + testing::NameOfBytes(info.param.utf8);
}

TEST_P(LocalTextTest, IsTheNameInTheSet) {
  EXPECT_EQ(LocalTextOf(GetParam().utf8, GetParam().charset), GetParam().local) << GetParam().charset;
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, LocalTextTest,
    ::testing::Values(LocalCase{"BIG5", "年表.txt", "\xa6\x7e\xaa\xed.txt"},
                      LocalCase{"BIG5-HKSCS", "嘅.txt", "\x9d\xef.txt"},
                      // a letter that an accent could follow, also at the very end
                      LocalCase{"BIG5-HKSCS", "\xc3\x8a\xcc\x84 \xc3\x8a", "\x88\x62 \x88\x66"},
                      LocalCase{"UTF-8", "年表.txt", "年表.txt"},
                      // no Big5 code: the name stays as typed
                      LocalCase{"BIG5", "\xf0\x9f\x98\x80.txt", "\xf0\x9f\x98\x80.txt"}),
    NameOfCase);

TEST(IsUtf8Charset, KnowsItsSpellings) {
  EXPECT_TRUE(IsUtf8Charset("UTF-8"));
  EXPECT_TRUE(IsUtf8Charset("utf8"));
  EXPECT_FALSE(IsUtf8Charset("BIG5"));
  EXPECT_FALSE(IsUtf8Charset("ANSI_X3.4-1968"));
}

}  // namespace
}  // namespace tavoli
