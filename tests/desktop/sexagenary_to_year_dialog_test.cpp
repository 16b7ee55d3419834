/*
 * Drives the dialog that turns a stem and branch into the nearest years bearing that name, seen
 * from a typed year. Convert() fills in the year and both lists and clicks; the tests then read
 * the name and up to two years from the labels. A refusal shows a message with a sound and leaves
 * the earlier results standing.
 */
#include <string>

#include "conversion_dialogs_fixture.h"
#include "desktop/conversions/sexagenary_to_year_dialog.h"

namespace tavoli::testing {
namespace {

class SexagenaryToYearDialogTest : public ConversionDialogFixture {
 protected:
  void SetUp() override {
    ConversionDialogFixture::SetUp();
    dialog = Find<SexagenaryToYearDialog>("Tkcyto");
    ASSERT_NE(dialog, nullptr);
    year = Edit(dialog, "yearedit");
    EXPECT_EQ(year->text(), "1986");  // until first activated
    Activate(dialog);
    convert = Button(dialog, "convert");
  }

  void Convert(const QString& yearText, int stem, int branch) {
    Type(year, yearText);
    Pick(List(dialog, "tin"), stem);
    Pick(List(dialog, "dey"), branch);
    Click(convert);
  }

  SexagenaryToYearDialog* dialog = nullptr;
  QLineEdit* year = nullptr;
  QPushButton* convert = nullptr;
};

TEST_F(SexagenaryToYearDialogTest, ConvertsOnlyOnceBothListsHaveBeenPicked) {
  EXPECT_EQ(year->text(), "1998");
  EXPECT_FALSE(convert->isEnabled());
  Pick(List(dialog, "dey"), 2);
  EXPECT_FALSE(convert->isEnabled());
  // A pick by keyboard counts as well.
  QComboBox* stems = List(dialog, "tin");
  stems->setFocus();
  // The list starts without a choice, so one step down selects an entry; no mouse click or popup
  // is involved.
  QTest::keyClick(stems, Qt::Key_Down);
  EXPECT_TRUE(convert->isEnabled());
  EXPECT_GE(stems->currentIndex(), 0);
}

// Around 2000 the span is 1941 to 2059, which holds 1998 and 2058. Years before AD 1 are counted
// with a year 0: from -100 the finds are -103 and -43, shown as 104 BC and 44 BC.
TEST_F(SexagenaryToYearDialogTest, GivesTheYearsOfTheNameWithin59YearsOfTheYearTyped) {
  struct Case {
    const char* year;
    int stem, branch;
    const char *name, *first, *second;
  };
  const Case cases[] = {
      {"2000", 4, 2, "戊寅", "AD 1998", "AD 2058"},
      {"-100", 3, 1, "丁丑", "104 BC", "44 BC"},
      {"1", 6, 8, "庚申", "1 BC", "AD 60"},
      // The year typed bears the name: its neighbours lie 60 years away.
      {"1998", 4, 2, "戊寅", "AD 1998", ""},
      {"-2636", 0, 0, "甲子", "2637 BC", ""},
      // The year below would lie before the first cycle.
      {"-2636", 1, 1, "乙丑", "2636 BC", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " near " + c.year);
    Convert("2000", 0, 0);  // fills both result fields first
    Convert(c.year, c.stem, c.branch);
    ExpectNoRefusal();
    EXPECT_EQ(Text(dialog, "year"), c.name);
    EXPECT_EQ(Text(dialog, "Result1"), c.first);
    EXPECT_EQ(Text(dialog, "Result2"), c.second);
  }
}

TEST_F(SexagenaryToYearDialogTest, RefusesAnEarlyYearOrAMismatchedNameWithSound) {
  struct Case {
    const char* year;
    int stem, branch;
    const char* message;
  };
  // The last case is wrong in both ways and expects the year's message, which fixes the order of
  // the two checks.
  const Case cases[] = {
      {"-2637", 4, 2, "輸入年份必須為公元-2636年或以後."},
      {"1998", 0, 1, "此干支組合並不合法!"},
      {"-2637", 0, 1, "輸入年份必須為公元-2636年或以後."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Gives known results and then hides any message of the pass before, so what is seen after the
    // refusal can be compared with both.
    Convert("2000", 4, 2);
    Find<MessageWindow>("Twrong")->hide();
    const int warnings = devices_.warnings;
    Convert(c.year, c.stem, c.branch);
    ExpectRefusal(c.message, true, warnings);
    EXPECT_EQ(Text(dialog, "year"), "戊寅");
    EXPECT_EQ(Text(dialog, "Result1"), "AD 1998");
    EXPECT_EQ(Text(dialog, "Result2"), "AD 2058");
    ReturnFromMessage(dialog);
    EXPECT_EQ(year->text(), c.year);
  }
}

}  // namespace
}  // namespace tavoli::testing
