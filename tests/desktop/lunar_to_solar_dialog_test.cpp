/*
 * Drives the lunar to solar conversion dialog through its own fields and buttons and compares the
 * texts it shows, mostly for 1998 with its leap fifth month. A test types month and day, may tick
 * the leap box, and presses "convert"; the result labels then hold the first match in the year's
 * month list, and "next" looks for the same lunar date further on. Other tests follow the state
 * around this: when the leap box is offered, when "next" is withdrawn, and how a date that does
 * not exist is refused. The month must be typed before the leap box is clicked, because the
 * month's value decides whether the box is there.
 */
#include <QCheckBox>
#include <functional>
#include <string>

#include "conversion_dialogs_fixture.h"
#include "desktop/conversions/lunar_to_solar_dialog.h"

namespace tavoli::testing {
namespace {

class LunarToSolarDialogTest : public ConversionDialogFixture {
 protected:
  void SetUp() override {
    ConversionDialogFixture::SetUp();
    dialog = Find<LunarToSolarDialog>("Tltos");
    ASSERT_NE(dialog, nullptr);
    // The dialog is activated before its controls are used, as the tests send it real keys and
    // mouse clicks.
    Activate(dialog);
    month = Edit(dialog, "lun_month_edit");
    day = Edit(dialog, "lun_day_Edit");
    leap = Control<QCheckBox>(dialog, "leap");
    next = Button(dialog, "next");
  }

  // Leaves the dialog as a user would after one search. The click toggles the leap box, so
  // leapMonth works only if the box is visible and unticked once the month has been typed.
  void Convert(const QString& monthText, const QString& dayText, bool leapMonth = false) {
    Type(month, monthText);
    Type(day, dayText);
    if (leapMonth) QTest::mouseClick(leap, Qt::LeftButton);
    Click(Button(dialog, "convert"));
  }

  // Holds copies of the label texts, so a result can be compared as a whole. The order of the
  // members must match the order in which Results() lists the labels.
  struct Shown {
    QString lunarYear, dayName, year, month, day, weekday;
  };
  Shown Results() {
    return {Text(dialog, "lun_year"), Text(dialog, "lun_kc"),    Text(dialog, "new_year"),
            Text(dialog, "new_month"), Text(dialog, "new_day"), Text(dialog, "new_weekday")};
  }
  // Leaves dayName out: the sexagenary day has its own test, and the cases here carry no value for
  // it.
  void ExpectDate(const Shown& shown, const char* lunarYear, const char* year, const char* month, const char* day,
                  const char* weekday) {
    EXPECT_EQ(shown.lunarYear, lunarYear);
    EXPECT_EQ(shown.year, year);
    EXPECT_EQ(shown.month, month);
    EXPECT_EQ(shown.day, day);
    EXPECT_EQ(shown.weekday, weekday);
  }

  LunarToSolarDialog* dialog = nullptr;
  QLineEdit* month = nullptr;
  QLineEdit* day = nullptr;
  QCheckBox* leap = nullptr;
  QPushButton* next = nullptr;
};

// One lunar date with the solar date of its first match and, where the list holds the date a
// second time, that of the second.
struct LunarCase {
  const char* month;
  bool leap;
  const char* day;
  // The first month of the list holding the date, then the continuation (none: nullptr).
  const char *lunarYear, *year, *gregorianMonth, *gregorianDay, *weekday;
  // A null nextYear is what the test reads as "no second match"; the other continuation members
  // are then not looked at.
  const char* nextLunarYear = nullptr;
  const char* nextYear = nullptr;
  const char* nextMonth = nullptr;
  const char* nextDay = nullptr;
  const char* nextWeekday = nullptr;
};

TEST_F(LunarToSolarDialogTest, FindsTheDateThenItsSecondMonthInTheList) {
  const LunarCase cases[] = {
      {"12", false, "5", "丁丑年", "公元 1998 年", "1 月", "3 日", "星期六",  //
       "戊寅年", "公元 1999 年", "1 月", "21 日", "星期四"},
      {"1", false, "1", "戊寅年", "公元 1998 年", "1 月", "28 日", "星期三",  //
       "己卯年", "公元 1999 年", "2 月", "16 日", "星期二"},
      {"5", false, "1", "戊寅年", "公元 1998 年", "5 月", "26 日", "星期二"},
      {"5", true, "1", "戊寅年", "公元 1998 年", "6 月", "24 日", "星期三"},
  };
  for (const LunarCase& c : cases) {
    SCOPED_TRACE(std::string(c.leap ? "閏" : "") + c.month + "/" + c.day);
    // Taken for each case, because the counter keeps running through the test and only its change
    // matters.
    const int warnings = devices_.warnings;
    Convert(c.month, c.day, c.leap);
    ExpectNoRefusal();
    ExpectDate(Results(), c.lunarYear, c.year, c.gregorianMonth, c.gregorianDay, c.weekday);
    // "next" is offered after a find even when nothing further exists, as in the two cases of
    // month 5. Pressing it once uses it up either way.
    ASSERT_TRUE(next->isEnabled());
    Click(next);
    EXPECT_FALSE(next->isEnabled());
    if (c.nextYear) {
      ExpectDate(Results(), c.nextLunarYear, c.nextYear, c.nextMonth, c.nextDay, c.nextWeekday);
    } else {
      // Nothing further in the list: the date shown stays.
      ExpectDate(Results(), c.lunarYear, c.year, c.gregorianMonth, c.gregorianDay, c.weekday);
    }
    // Running out of matches is not an error: neither the search nor the vain "next" may sound a
    // warning.
    EXPECT_EQ(devices_.warnings, warnings);
  }
}

TEST_F(LunarToSolarDialogTest, AFieldSteppedPastItsLengthIsShownAndRefusedWhole) {
  Type(month, "99");
  // The button adds to the number without the limit that holds for typing: 99 becomes 100, three
  // digits, while a typed "123" stops at "12" further down.
  Click(Button(dialog, "addmonth"));
  EXPECT_EQ(month->text(), "100");
  Type(day, "99");
  Click(Button(dialog, "addday"));
  EXPECT_EQ(day->text(), "100");
  const int warnings = devices_.warnings;
  Click(Button(dialog, "convert"));
  ExpectRefusal("此農曆日期並不存在!", true, warnings);
  // The refusal must not shorten or clear the field, so the user sees the same number that was
  // looked up.
  EXPECT_EQ(month->text(), "100");
  Type(month, "123");
  EXPECT_EQ(month->text(), "12");
}

TEST_F(LunarToSolarDialogTest, NamesTheSexagenaryDayOfTheDateFound) {
  // Before and after the epoch day 12 February 1993 alike.
  Convert("12", "5");
  EXPECT_EQ(Text(dialog, "lun_kc"), "庚戌");  // 3 January 1998
  // The two days lie 25 apart, which checks the names against each other: 庚戌 is the 47th of the
  // cycle of 60, and 47 + 25 = 72 gives the 12th, 乙亥.
  Convert("1", "1");
  EXPECT_EQ(Text(dialog, "lun_kc"), "乙亥");  // 28 January 1998
}

// Pairs three months with three days and skips 1/1, which does exist, leaving eight refusals. Both
// a wrong month with a good day (13/1) and a good month with a wrong day (1/0) are covered.
TEST_F(LunarToSolarDialogTest, RefusesADateNoMonthOfTheListHolds) {
  for (const char* monthText : {"1", "13", "0"}) {
    for (const char* dayText : {"0", "-1", "1"}) {
      if (std::string(monthText) == "1" && std::string(dayText) == "1") continue;
      SCOPED_TRACE(std::string(monthText) + "/" + dayText);
      Convert("1", "1");  // a found date first, so that the continuation is offered
      ASSERT_TRUE(next->isEnabled());
      // A message window still open from the round before would make the next refusal look as if
      // it had been shown.
      Find<MessageWindow>("Twrong")->hide();
      const int warnings = devices_.warnings;
      Convert(monthText, dayText);
      ExpectRefusal("此農曆日期並不存在!", true, warnings);
      for (const char* name : {"lun_kc", "new_day", "new_month", "new_weekday", "new_year"}) {
        EXPECT_EQ(Text(dialog, name), "不存在") << name;
      }
      // The lunar year alone keeps its value on a refusal; the other result labels turn to 不存在.
      EXPECT_EQ(Text(dialog, "lun_year"), "戊寅年");
      EXPECT_FALSE(next->isEnabled());
      // What was typed stays for correcting.
      EXPECT_EQ(month->text(), monthText);
      EXPECT_EQ(day->text(), dayText);
    }
  }
}

TEST_F(LunarToSolarDialogTest, OffersTheLeapBoxOnlyWhileTheMonthFieldHoldsTheLeapMonth) {
  EXPECT_FALSE(leap->isVisible());
  EXPECT_FALSE(leap->isEnabled());
  for (int m = 1; m <= 12; ++m) {
    // Typing 5 must show and enable the box, and typing 6 after it must take it away again, so the
    // loop covers both directions.
    Type(month, QString::number(m));
    EXPECT_EQ(leap->isVisible(), m == 5) << m;
    EXPECT_EQ(leap->isEnabled(), m == 5) << m;
  }
  // Through the buttons as well; leaving 5 unticks the box.
  Type(month, "4");
  Click(Button(dialog, "addmonth"));
  ASSERT_TRUE(leap->isVisible());
  QTest::mouseClick(leap, Qt::LeftButton);
  EXPECT_TRUE(leap->isChecked());
  Click(Button(dialog, "addmonth"));
  EXPECT_FALSE(leap->isVisible());
  EXPECT_FALSE(leap->isChecked());
  // Going back from 6 to 5 shows the box again but unticked: a tick does not survive leaving the
  // month.
  Click(Button(dialog, "minusmonth"));
  EXPECT_TRUE(leap->isVisible());
  EXPECT_FALSE(leap->isChecked());
}

TEST_F(LunarToSolarDialogTest, HidesAnUntickedLeapBoxOnConvertingUntilAFieldIsClicked) {
  Convert("5", "1");
  // With the box unticked the ordinary fifth month is found, which begins in May; the ticked
  // search below finds the leap month, which begins in June.
  EXPECT_EQ(Text(dialog, "new_month"), "5 月");
  EXPECT_FALSE(leap->isVisible());
  QTest::mouseClick(month, Qt::LeftButton);
  EXPECT_TRUE(leap->isVisible());
  // Ticked, it stays after converting.
  QTest::mouseClick(leap, Qt::LeftButton);
  Click(Button(dialog, "convert"));
  EXPECT_EQ(Text(dialog, "new_month"), "6 月");
  EXPECT_TRUE(leap->isVisible());
  EXPECT_TRUE(leap->isChecked());
  // A click in the day field also brings an untick-hidden box back.
  QTest::mouseClick(leap, Qt::LeftButton);
  Click(Button(dialog, "convert"));
  EXPECT_FALSE(leap->isVisible());
  QTest::mouseClick(day, Qt::LeftButton);
  EXPECT_TRUE(leap->isVisible());
}

TEST_F(LunarToSolarDialogTest, NeverOffersTheLeapBoxInAYearWithoutLeapMonth) {
  // Month 5 is left in the field on purpose, so that reopening with 1999 has a visible box to
  // remove.
  Type(month, "5");
  ASSERT_TRUE(leap->isVisible());
  // The box of 1998's leap month does not outlive the year.
  ReopenWithYear(dialog, 1999);
  EXPECT_FALSE(leap->isVisible());
  // Guards the premise of the loop below: a leapMonth of 0 stands for a year without one.
  ASSERT_EQ(Context().values.almanac.leapMonth, 0);
  for (int m = 1; m <= 12; ++m) {
    Type(month, QString::number(m));
    EXPECT_FALSE(leap->isVisible()) << m;
  }
}

TEST_F(LunarToSolarDialogTest, WithdrawsTheContinuationWhenTheDateAskedForChanges) {
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The actions run later, inside the loop, and reach the dialog's controls through the fixture,
  // so each acts on the dialog as it is at that moment.
  const Change changes[] = {
      {"month typed", [&] { Type(month, "2"); }},
      {"day typed", [&] { Type(day, "2"); }},
      {"month field clicked", [&] { QTest::mouseClick(month, Qt::LeftButton); }},
      {"day field clicked", [&] { QTest::mouseClick(day, Qt::LeftButton); }},
      {"day stepped", [&] { Click(Button(dialog, "addday")); }},
      {"leap box clicked", [&] { QTest::mouseClick(leap, Qt::LeftButton); }},
  };
  // Each change needs a fresh conversion before it, because the previous one has already withdrawn
  // "next".
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Convert("5", "1", true);  // ticked, the box stays to be clicked in the last case
    ASSERT_TRUE(next->isEnabled());
    change.make();
    EXPECT_FALSE(next->isEnabled());
  }
}

TEST_F(LunarToSolarDialogTest, StepsMonthAndDayAroundTheirCycles) {
  // Each row gives the field, the button, the number before and the number after. Months wrap
  // between 12 and 1 and days between 30 and 1; 29 to 30 shows that the day cycle has 30 steps.
  ExpectSteps(dialog, {
      {"lun_month_edit", "addmonth", "12", "1"},  {"lun_month_edit", "addmonth", "3", "4"},
      {"lun_month_edit", "minusmonth", "1", "12"}, {"lun_month_edit", "minusmonth", "3", "2"},
      {"lun_day_Edit", "addday", "30", "1"},       {"lun_day_Edit", "addday", "29", "30"},
      {"lun_day_Edit", "minusday", "1", "30"},     {"lun_day_Edit", "minusday", "30", "29"},
  });
}

TEST_F(LunarToSolarDialogTest, EnterConvertsAndTheContinuationStaysWithTheYearItWasFoundIn) {
  Type(month, "1");
  Type(day, "1");
  // Return in the day field must do the work of the "convert" button, which is not pressed in this
  // test.
  QTest::keyClick(day, Qt::Key_Return);
  EXPECT_EQ(Text(dialog, "new_day"), "28 日");
  ASSERT_TRUE(next->isEnabled());
  // Another year compiled meanwhile: its month list is not the one the search ran through.
  ReopenWithYear(dialog, 1999);
  EXPECT_FALSE(next->isEnabled());
}

}  // namespace
}  // namespace tavoli::testing
