/*
 * Drives the dialog that names the sexagenary year of a typed year, through its edit field, button
 * and Return key. SetUp activates the dialog, which fills in the selected year, and Convert then
 * types and clicks. A refused year leaves the previous answer and the typed text standing.
 */
#include "conversion_dialogs_fixture.h"
#include "desktop/conversions/year_to_sexagenary_dialog.h"

namespace tavoli::testing {
namespace {

class YearToSexagenaryDialogTest : public ConversionDialogFixture {
 protected:
  void SetUp() override {
    ConversionDialogFixture::SetUp();
    dialog = Find<YearToSexagenaryDialog>("Tytokcy");
    ASSERT_NE(dialog, nullptr);
    year = Edit(dialog, "yearedit");
    EXPECT_EQ(year->text(), "-2639");  // until first activated
    Activate(dialog);
  }

  void Convert(const QString& yearText) {
    Type(year, yearText);
    Click(Button(dialog, "convert"));
  }

  YearToSexagenaryDialog* dialog = nullptr;
  QLineEdit* year = nullptr;
};

TEST_F(YearToSexagenaryDialogTest, StartsFromTheSelectedYear) {
  EXPECT_EQ(year->text(), "1998");
  QTest::keyClick(year, Qt::Key_Return);
  EXPECT_EQ(Text(dialog, "kcy"), "公元 1998 年為戊寅年.");
}

TEST_F(YearToSexagenaryDialogTest, NamesTheYear) {
  // Year 0 is 1 BC, so -103 is 104 BC. The cycle repeats every 60 years: 1984 and -2636 lie 4620
  // years, or 77 cycles, apart and share 甲子.
  const std::pair<const char*, const char*> cases[] = {
      {"1984", "公元 1984 年為甲子年."},    {"1985", "公元 1985 年為乙丑年."}, {"1983", "公元 1983 年為癸亥年."},
      {"0", "公元前 1 年為庚申年."},        {"-103", "公元前 104 年為丁丑年."},
      {"-2636", "公元前 2637 年為甲子年."}, {"99999", "公元 99999 年為己亥年."},
  };
  for (const auto& [yearText, sentence] : cases) {
    Convert(yearText);
    EXPECT_EQ(Text(dialog, "kcy"), sentence) << yearText;
  }
  ExpectNoRefusal();
}

TEST_F(YearToSexagenaryDialogTest, RefusesYearsBeforeTheFirstCycleWithoutSound) {
  Convert("1998");
  // Counted beforehand, so that the refusal can be checked to add no warning sound.
  const int warnings = devices_.warnings;
  Convert("-2637");
  ExpectRefusal("輸入年份必須為公元-2636年或以後.", false, warnings);
  EXPECT_EQ(Text(dialog, "kcy"), "公元 1998 年為戊寅年.");
  EXPECT_EQ(year->text(), "-2637");
  // Back from the message the year typed is still there to correct; a later opening refreshes it.
  ReturnFromMessage(dialog);
  EXPECT_EQ(year->text(), "-2637");
  // Another window is activated first, so that the dialog gets a fresh activation and takes up
  // 1998 again.
  Activate(Find("TFirstMenu"));
  Activate(dialog);
  EXPECT_EQ(year->text(), "1998");
}

}  // namespace
}  // namespace tavoli::testing
