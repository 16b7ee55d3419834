/*
 * Drives the solar-to-lunar dialog through its own widgets: month and day are typed, the convert
 * button is pressed, and the result is read back from the labels. A date the year doesn't have
 * must bring the message window, one warning sound and the same placeholder in the result labels.
 * The year is the program's current one, 1998 until a test reopens the dialog with another, and
 * the dialog takes up the year and the system date when it is activated. Tests that change either
 * therefore have to activate it again before they look.
 */
#include <string>

#include "conversion_dialogs_fixture.h"
#include "desktop/conversions/solar_to_lunar_dialog.h"
#include "desktop/look/colours.h"

namespace tavoli::testing {
namespace {

class SolarToLunarDialogTest : public ConversionDialogFixture {
 protected:
  // The base set-up comes first because the dialog is looked up among the windows it makes. A
  // failed ASSERT here keeps the test body from running, so the tests can use the three pointers
  // without checking them.
  void SetUp() override {
    ConversionDialogFixture::SetUp();
    dialog = Find<SolarToLunarDialog>("Tstol");
    ASSERT_NE(dialog, nullptr);
    Activate(dialog);
    month = Edit(dialog, "new_month");
    day = Edit(dialog, "new_day");
  }

  void Convert(const QString& monthText, const QString& dayText) {
    Type(month, monthText);
    Type(day, dayText);
    Click(Button(dialog, "convert"));
  }

  SolarToLunarDialog* dialog = nullptr;
  QLineEdit* month = nullptr;
  QLineEdit* day = nullptr;
};

// 1 January 1998 still belongs to the lunar year before, which ends on 27 January. 24 June opens
// the leap fifth month, the one case marked 閏 and coloured red. A null lunar day means that the
// label isn't compared.
TEST_F(SolarToLunarDialogTest, GivesTheLunarDateOfADayOfTheYear) {
  struct Case {
    const char *month, *day, *lunarYear, *lunarMonth, *lunarDay, *weekday;
    QColor monthColour;
  };
  const Case cases[] = {
      {"1", "1", "丁丑年", "  十二月", "初三日", "星期四", colours::Aqua},
      {"1", "28", "戊寅年", "    正月", "初一日", "星期三", colours::Aqua},
      {"6", "24", "戊寅年", "閏  五月", "初一日", "星期三", colours::Red},
      {"12", "31", "戊寅年", "  十一月", nullptr, "星期四", colours::Aqua},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.day);
    Convert(c.month, c.day);
    ExpectNoRefusal();
    EXPECT_EQ(Text(dialog, "lun_year"), c.lunarYear);
    EXPECT_EQ(Text(dialog, "lun_month_label1"), c.lunarMonth);
    EXPECT_EQ(TextColour(Label(dialog, "lun_month_label1")), c.monthColour);
    if (c.lunarDay) {
      EXPECT_EQ(Text(dialog, "lun_day"), c.lunarDay);
    }
    EXPECT_EQ(Text(dialog, "new_weekday"), c.weekday);
  }
  EXPECT_EQ(Text(dialog, "lun_kc").size(), 2);
}

TEST_F(SolarToLunarDialogTest, RefusesADateTheYearDoesNotHave) {
  // 1998 is a common year, so 29 February is missing. The others are a 31st in a month of 30 days,
  // and months and days just outside 1 to 12 and 1 to 31.
  const std::pair<const char*, const char*> missing[] = {{"2", "29"}, {"4", "31"}, {"13", "1"},
                                                         {"0", "1"},  {"1", "0"},  {"1", "32"}};
  for (const auto& [monthText, dayText] : missing) {
    SCOPED_TRACE(std::string(monthText) + "/" + dayText);
    // A good conversion into the leap month first fills the labels and turns the month red. What
    // is found afterwards, the placeholder and the aqua colour, can then only come from the
    // refusal.
    Convert("6", "24");
    Find<MessageWindow>("Twrong")->hide();
    // Counted after the good conversion, so that only the sound of the refusal is measured.
    const int warnings = devices_.warnings;
    Convert(monthText, dayText);
    ExpectRefusal("此公曆日期並不存在!", true, warnings);
    for (const char* name : {"lun_year", "lun_month_label1", "lun_day", "lun_kc", "new_weekday"}) {
      EXPECT_EQ(Text(dialog, name), "不存在") << name;
    }
    EXPECT_EQ(TextColour(Label(dialog, "lun_month_label1")), colours::Aqua);
    EXPECT_EQ(month->text(), monthText);
    EXPECT_EQ(day->text(), dayText);
  }
}

TEST_F(SolarToLunarDialogTest, AcceptsTheTwentyNinthOfFebruaryInALeapYear) {
  ReopenWithYear(dialog, 2000);
  Convert("2", "29");
  ExpectNoRefusal();
  EXPECT_EQ(Text(dialog, "new_weekday"), "星期二");
}

TEST_F(SolarToLunarDialogTest, OffersTheSystemDateOnlyInTheCurrentYear) {
  QPushButton* defaultdate = Button(dialog, "defaultdate");
  // Activated at set-up with the real clock, whatever year it reads.
  FixSystemDate(CalendarDate{1998, 7, 9});
  // The dialog looks at the system date when it is activated, so another window has to be
  // activated in between for the new date to be noticed.
  Activate(Find("TFirstMenu"));
  Activate(dialog);
  EXPECT_EQ(Text(dialog, "new_year"), "公元 1998 年");
  ASSERT_TRUE(defaultdate->isEnabled());
  Click(defaultdate);
  EXPECT_EQ(month->text(), "7");
  EXPECT_EQ(day->text(), "9");

  // Same month and day but another year than the dialog's 1998, so there is no system date to
  // offer.
  FixSystemDate(CalendarDate{1999, 7, 9});
  Activate(Find("TFirstMenu"));
  Activate(dialog);
  EXPECT_FALSE(defaultdate->isEnabled());

  // Another year taken up: the dialog names it and follows it.
  ReopenWithYear(dialog, 1999);
  EXPECT_EQ(Text(dialog, "new_year"), "公元 1999 年");
  EXPECT_TRUE(defaultdate->isEnabled());
}

TEST_F(SolarToLunarDialogTest, NamesYearsBeforeTheEraAsSuch) {
  // Years are counted with a year 0, which is 1 BC, so year -103 is 1 + 103 = 104 BC.
  ReopenWithYear(dialog, -103);
  EXPECT_EQ(Text(dialog, "new_year"), "公元前 104 年");
  Convert("6", "1");
  ExpectNoRefusal();
}

TEST_F(SolarToLunarDialogTest, StepsMonthAndDayAroundTheirCycles) {
  // Each row gives the field, the button, the text before and the text after. The day runs round 1
  // to 31 whatever the month: 31 steps up to 1, and 1 steps down to 31.
  ExpectSteps(dialog, {
      {"new_month", "addmonth", "12", "1"}, {"new_month", "minusmonth", "1", "12"},
      {"new_day", "addday", "31", "1"},     {"new_day", "addday", "30", "31"},
      {"new_day", "minusday", "1", "31"},   {"new_day", "minusday", "2", "1"},
  });
}

}  // namespace
}  // namespace tavoli::testing
