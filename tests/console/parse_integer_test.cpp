/*
 * Runs ParseInteger over a table of typed texts, one named test for each entry. The accepted forms
 * are decimal or "$" hexadecimal with an optional sign and leading blanks; a text that is
 * malformed or out of range gives 0, so callers cannot tell it from a typed zero.
 */
#include "console/terminal/parse_integer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"

namespace tavoli {
namespace {

struct ParseCase {
  const char* text;
  int value;
};

class ParseIntegerTest : public ::testing::TestWithParam<ParseCase> {};

// GoogleTest needs unique names made of letters, digits and underscores, which texts such as
// "-$10" are not.
std::string NameOfCase(const ::testing::TestParamInfo<ParseCase>& info) { return testing::NameOfBytes(info.param.text); }

TEST_P(ParseIntegerTest, ReadsTypedText) {
  EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// "$1F" is 1 * 16 + 15 = 31. "$FFFF" is 65535, above 32767, and gives 0 rather than wrapping to
// -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    ::testing::Values(ParseCase{"007", 7}, ParseCase{"  12", 12}, ParseCase{"+5", 5}, ParseCase{"-103", -103},
                      ParseCase{"$1F", 31}, ParseCase{"$1f", 31}, ParseCase{"-$10", -16}, ParseCase{"11000", 11000},
                      ParseCase{"32767", 32767}, ParseCase{"-32768", -32768},
                      // malformed texts read as 0
                      ParseCase{"12a", 0}, ParseCase{"12 ", 0}, ParseCase{"   ", 0}, ParseCase{"", 0},
                      ParseCase{"abc", 0}, ParseCase{"quit", 0}, ParseCase{"+", 0}, ParseCase{"$", 0},
                      ParseCase{"1 2", 0}, ParseCase{"$G", 0}, ParseCase{"--1", 0},
                      // beyond 16 bits
                      ParseCase{"32768", 0}, ParseCase{"-32769", 0}, ParseCase{"99999999999", 0},
                      ParseCase{"$10000", 0}, ParseCase{"$FFFF", 0}),
    NameOfCase);

}  // namespace
}  // namespace tavoli
