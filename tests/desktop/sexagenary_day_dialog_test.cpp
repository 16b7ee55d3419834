/*
 * Drives the dialog that finds the days of a year bearing a given stem and branch, and steps
 * through them 60 days at a time. The fixture activates the dialog first; Convert() then types a
 * year, picks from both lists and clicks, and the tests read the result labels by object name.
 * Lunar dates are expected just for the selected year, 1998. Refusals are checked through the
 * message window and the growth of devices_.warnings, so each such test notes the count
 * beforehand.
 */
#include <functional>
#include <string>

#include "conversion_dialogs_fixture.h"
#include "desktop/conversions/sexagenary_day_dialog.h"
#include "desktop/look/colours.h"

namespace tavoli::testing {
namespace {

// Positions in the two lists, counted from 0. A stem and a branch form a name only if both
// positions are even or both odd.
constexpr int Jia = 0;  // 甲
constexpr int Zi = 0;   // 子
constexpr int Chou = 1; // 丑

class SexagenaryDayDialogTest : public ConversionDialogFixture {
 protected:
  void SetUp() override {
    ConversionDialogFixture::SetUp();
    dialog = Find<SexagenaryDayDialog>("Tkcdto");
    ASSERT_NE(dialog, nullptr);
    Activate(dialog);
    year = Edit(dialog, "yearedit");
    convert = Button(dialog, "convert");
    next = Button(dialog, "next");
  }

  // The click has to come last: the button is disabled until both lists have a pick, and a new
  // pick withdraws the "next" button that a conversion enables.
  void Convert(const QString& yearText, int stem, int branch) {
    Type(year, yearText);
    Pick(List(dialog, "tin"), stem);
    Pick(List(dialog, "dey"), branch);
    Click(convert);
  }
  QString GregorianDate() { return Text(dialog, "new_month") + Text(dialog, "new_day"); }

  SexagenaryDayDialog* dialog = nullptr;
  QLineEdit* year = nullptr;
  QPushButton* convert = nullptr;
  QPushButton* next = nullptr;
};

TEST_F(SexagenaryDayDialogTest, ConvertsOnlyOnceBothListsHaveBeenPicked) {
  EXPECT_EQ(List(dialog, "tin")->currentIndex(), -1);
  EXPECT_EQ(List(dialog, "dey")->currentIndex(), -1);
  EXPECT_FALSE(convert->isEnabled());
  Pick(List(dialog, "tin"), 3);
  EXPECT_FALSE(convert->isEnabled());
  // A second pick from the same list does not stand in for the missing branch.
  Pick(List(dialog, "tin"), 4);
  EXPECT_FALSE(convert->isEnabled());
  Pick(List(dialog, "dey"), 2);
  EXPECT_TRUE(convert->isEnabled());
  Pick(List(dialog, "dey"), 4);
  Pick(List(dialog, "tin"), 0);
  EXPECT_TRUE(convert->isEnabled());
}

TEST_F(SexagenaryDayDialogTest, ListsTheDaysOfTheSelectedYearWithTheirLunarDates) {
  Convert("1998", Jia, Zi);
  ExpectNoRefusal();
  EXPECT_EQ(Text(dialog, "new_year"), "公元 1998 年");
  EXPECT_EQ(GregorianDate(), "1 月17 日");
  EXPECT_EQ(Text(dialog, "new_weekday"), "星期六");
  // 17 January falls before the lunar New Year, so the day still belongs to the lunar year before
  // 戊寅.
  EXPECT_EQ(Text(dialog, "lun_year"), "丁丑年");
  EXPECT_EQ(Text(dialog, "lun_month_label1"), "  十二月");
  EXPECT_EQ(Text(dialog, "lun_day"), "十九 日");
  EXPECT_EQ(Text(dialog, "lun_kc"), "甲子");

  // Every 60 days to the last one of the year; the step past 31 December shows nothing new.
  const char* following[] = {"3 月18 日", "5 月17 日", "7 月16 日", "9 月14 日", "11 月13 日"};
  for (const char* date : following) {
    ASSERT_TRUE(next->isEnabled()) << date;
    Click(next);
    EXPECT_EQ(GregorianDate(), date);
    if (std::string(date) == "7 月16 日") {
      EXPECT_EQ(Text(dialog, "lun_month_label1"), "閏  五月");
      EXPECT_EQ(TextColour(Label(dialog, "lun_month_label1")), colours::Red);
      EXPECT_EQ(Text(dialog, "lun_day"), "廿三 日");
    }
  }
  EXPECT_TRUE(next->isEnabled());
  // 60 days after 13 November is 12 January 1999. The button is still enabled on the last day and
  // goes off only when this step finds no further day in the year.
  Click(next);
  EXPECT_FALSE(next->isEnabled());
  EXPECT_EQ(GregorianDate(), "11 月13 日");
  EXPECT_EQ(Text(dialog, "new_year"), "公元 1998 年");
  // The leap month turned the label red on the way, so this shows that the colour is set back for
  // an ordinary month.
  EXPECT_EQ(TextColour(Label(dialog, "lun_month_label1")), colours::Aqua);
}

TEST_F(SexagenaryDayDialogTest, GivesNoLunarDateForAnotherYear) {
  Convert("1993", Jia, Zi);
  EXPECT_EQ(Text(dialog, "new_year"), "公元 1993 年");
  EXPECT_EQ(GregorianDate(), "2 月12 日");
  EXPECT_EQ(Text(dialog, "new_weekday"), "星期五");
  // The lunar fields need the compiled almanac of the selected year. The day's own name follows
  // from the 60-day count alone and is still given.
  for (const char* name : {"lun_year", "lun_month_label1", "lun_day"}) EXPECT_EQ(Text(dialog, name), "不詳") << name;
  EXPECT_EQ(Text(dialog, "lun_kc"), "甲子");
  Click(next);
  EXPECT_EQ(GregorianDate(), "4 月13 日");
  EXPECT_EQ(Text(dialog, "lun_year"), "不詳");
}

TEST_F(SexagenaryDayDialogTest, RefusesYearsBeforeTheFirstCycleAndKeepsTheResults) {
  Convert("1998", Jia, Zi);
  const QString shown = GregorianDate();
  const int warnings = devices_.warnings;
  Type(year, "-2637");
  Click(convert);
  ExpectRefusal("輸入年份必須為公元-2636年或以後.", true, warnings);
  EXPECT_EQ(GregorianDate(), shown);
  EXPECT_EQ(Text(dialog, "lun_year"), "丁丑年");
  EXPECT_EQ(year->text(), "-2637");
  ReturnFromMessage(dialog);
  EXPECT_EQ(year->text(), "-2637");

  // Put away so that the earlier refusal cannot be taken for a new one.
  Find<MessageWindow>("Twrong")->hide();
  Type(year, "-2636");
  Click(convert);
  ExpectNoRefusal();
  // Years are counted with a year 0, which is 1 BC, so -2636 is shown as 1 + 2636 = 2637 BC.
  EXPECT_EQ(Text(dialog, "new_year"), "公元前 2637 年");
}

// Stem 0 with branch 1 never occurs: both advance by one each day, and as 10 and 12 are even their
// parity stays equal. Unlike an early year, this refusal overwrites the earlier results.
TEST_F(SexagenaryDayDialogTest, RefusesAStemAndBranchOfDifferentParity) {
  Convert("1998", Jia, Zi);
  const int warnings = devices_.warnings;
  Convert("1998", Jia, Chou);
  ExpectRefusal("此干支組合並不合法!", true, warnings);
  for (const char* name : {"lun_year", "lun_month_label1", "lun_day", "lun_kc", "new_year", "new_month", "new_day",
                           "new_weekday"}) {
    EXPECT_EQ(Text(dialog, name), "不存在") << name;
  }
  EXPECT_FALSE(next->isEnabled());
}

TEST_F(SexagenaryDayDialogTest, YearButtonsAndActivationSetTheYearAndWithdrawTheContinuation) {
  FixSystemDate(CalendarDate{2026, 12, 24});
  struct Way {
    const char* what;
    std::function<void()> take;
    // Null where the way leaves the typed year alone.
    const char* year;
  };
  const Way ways[] = {
      {"使用系統年", [&] { Click(Button(dialog, "systemyear")); }, "2026"},
      {"使用設定年", [&] { Click(Button(dialog, "defaultyear")); }, "1998"},
      {"activation", [&] { Activate(Find("TFirstMenu")); Activate(dialog); }, "1998"},
      {"stem picked", [&] { Pick(List(dialog, "tin"), 2); }, nullptr},
      {"branch picked", [&] { Pick(List(dialog, "dey"), 2); }, nullptr},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // 2001 differs from both the system year and the default year, so a year set by a button or by
    // activation can be told from the one typed here.
    Convert("2001", Jia, Zi);
    ASSERT_TRUE(next->isEnabled());
    way.take();
    if (way.year) {
      EXPECT_EQ(year->text(), way.year);
    }
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(convert->isEnabled());
  }
}

}  // namespace
}  // namespace tavoli::testing
