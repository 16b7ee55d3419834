/*
 * Drives the start window, where a year is typed or stepped, then confirmed and compiled, after
 * which the main window takes its place. values.selectedYear takes the year that was read, even a
 * refused one, while values.almanac.selectedYear shows which year was compiled. A refusal leaves
 * the start window open with its text, shows the message window and sounds one warning. Tests that
 * depend on keyboard focus first wait until the window is active, because Qt reports no focused
 * widget for an inactive one.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "almanac/report_files.h"
#include "almanac/text_file.h"
#include "desktop/context/message_window.h"
#include "desktop/context/system_date.h"
#include "desktop/context/wait_window.h"
#include "desktop/windows/main_window.h"
#include "desktop/windows/start_window.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

constexpr const char* RangeRefusal = "輸入年份必須為公元-103年至4000年.";

class StartWindowTest : public YearFixture {
 protected:
  QLineEdit* YearEdit() { return InStart<QLineEdit>("YearEdit"); }
  QWidget* TheStartWindow() { return Context().windows.startWindow; }
  QWidget* TheMainWindow() { return Context().windows.mainWindow; }
  MessageWindow* Wrong() { return Context().windows.message; }
};

TEST_F(StartWindowTest, OpensWithTheSystemYearTheProgramsVersionAndItsCaption) {
  const QString systemYear = QString::number(QDate::currentDate().year());
  EXPECT_EQ(YearEdit()->text(), systemYear);
  // The year is already in the shared values before anything is typed or confirmed.
  EXPECT_EQ(Context().values.selectedYear, systemYear.toInt());
  EXPECT_EQ(InStart<QLabel>("ver")->text(), VersionText);
  EXPECT_EQ(InStart<QLabel>("birth")->text(), ReleaseDateText);
  EXPECT_EQ(TheStartWindow()->windowTitle(), QString("Tavoli－") + VersionText);
  // Four places are enough for both ends of the range, "-103" and "4000".
  EXPECT_EQ(YearEdit()->maxLength(), 4);
  EXPECT_EQ(YearEdit()->accessibleName(), "請輸入年份");
  // The private directory stays: the report files never go to the current directory.
  EXPECT_EQ(Context().reportDirectory.Path(), ReportDirectory());
  // The report directory is kept with a closing slash, since file names are appended to it
  // directly; without the slash here the two could never be equal.
  EXPECT_NE(ReportDirectory(), QDir::currentPath().toStdString() + "/");
  EXPECT_EQ(TheStartWindow()->size(), QSize(524, 312));
}

TEST_F(StartWindowTest, CreditsTheAuthorAndTheSourcesLineByLine) {
  const struct {
    const char* name;
    const char* text;
  } credits[] = {
      {"label2", "作者: Varnoke,"},
      {"Label3", "天文數學式來源: "},
      {"Label4", "Zidi Rezor: Astronomical Algorithms, Willmann-Bell Inc., 1991"},
      {"Label5", "Supplement to the Astronomical Almanac for 1984, USNO"},
      {"Label6", "Zirured Ruz: Astronomical Algorithms Software Toolbox, Willmann-Bell Inc., 1991"},
  };
  // Each label has to lie strictly below the one before it, so the credits must stay in this order
  // and cannot share a line.
  int lastTop = 0;
  for (const auto& credit : credits) {
    const QLabel* label = InStart<QLabel>(credit.name);
    ASSERT_NE(label, nullptr) << credit.name;
    EXPECT_EQ(label->text(), QString::fromUtf8(credit.text)) << credit.name;
    EXPECT_GT(label->geometry().top(), lastTop) << credit.name;
    lastTop = label->geometry().top();
  }
}

TEST_F(StartWindowTest, YearEditHasTheFocusAndTypingReplacesTheYearUpToFourCharacters) {
  TheStartWindow()->show();
  TheStartWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheStartWindow()));
  EXPECT_EQ(QApplication::focusWidget(), YearEdit());
  // Nothing is cleared first: the year in the field must be selected for the typing to replace it.
  // The fifth character is dropped by the length limit, which leaves 1998.
  QTest::keyClicks(YearEdit(), "19985");
  EXPECT_EQ(YearEdit()->text(), "1998");
  QTest::keyClick(YearEdit(), Qt::Key_Return);
  EXPECT_TRUE(TheMainWindow()->isVisible());
  EXPECT_FALSE(TheStartWindow()->isVisible());
  EXPECT_EQ(Context().values.almanac.selectedYear, 1998);
}

TEST_F(StartWindowTest, AcceptsTheRangeEndsAndRefusesTheYearsOutsideWithTheWarningSound) {
  const struct {
    const char* text;
    int year;
    bool accepted;
  } cases[] = {{"-103", -103, true}, {"4000", 4000, true}, {"-104", -104, false}, {"4001", 4001, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An accepted year swaps the two windows and a refused one leaves a message, so each case
    // starts again from the same state.
    TheMainWindow()->hide();
    Wrong()->hide();
    TheStartWindow()->show();
    const int warningsBefore = devices_.warnings;
    EnterYear(c.text);
    // Holds for refused years too: the value is stored before the range decides whether to
    // compile.
    EXPECT_EQ(Context().values.selectedYear, c.year);
    EXPECT_EQ(TheMainWindow()->isVisible(), c.accepted);
    EXPECT_EQ(TheStartWindow()->isVisible(), !c.accepted);
    EXPECT_EQ(Wrong()->isVisible(), !c.accepted);
    EXPECT_EQ(devices_.warnings - warningsBefore, c.accepted ? 0 : 1);
    if (c.accepted) {
      EXPECT_EQ(Context().values.almanac.selectedYear, c.year);
    } else {
      EXPECT_EQ(Wrong()->MessageText(), RangeRefusal);
      // The refused text stays in the field.
      EXPECT_EQ(YearEdit()->text(), c.text);
    }
    // The wait window and the wait cursor must be gone whichever way the case went.
    EXPECT_FALSE(Context().windows.wait->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// An empty field counts as year 0, which is shown as 1 BC. "-7x" gives 7 and not -7: a bad
// character costs the sign, whereas the clean "-103" of the range test keeps it.
TEST_F(StartWindowTest, ReadsTheDigitsBeforeTheFirstBadCharacterWithoutTheSign) {
  const struct {
    const char* text;
    int year;
    const char* syear;
  } cases[] = {{"", 0, "公元前 1 年"}, {"12a", 12, "公元 12 年"}, {"-7x", 7, "公元 7 年"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TheStartWindow()->show();
    EnterYear(c.text);
    EXPECT_EQ(Context().values.almanac.selectedYear, c.year);
    EXPECT_EQ(InMain<QLabel>("syear")->text(), c.syear);
  }
}

// Stepping checks no range: 3600 + 500 gives 4100, and -999 - 500 gives -1499, longer than the
// field's four places. A text such as "12a" is first read as 12, so one step up gives 13.
TEST_F(StartWindowTest, StepButtonsChangeTheFieldWithoutALimitAndAreSkippedByTab) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {{"addyear", "1998", "1999"}, {"minusyear", "1998", "1997"}, {"add5", "1998", "2003"},
               {"minus5", "1998", "1993"}, {"add10", "1998", "2008"},   {"minus10", "1998", "1988"},
               {"add50", "1998", "2048"},  {"minus50", "1998", "1948"}, {"add100", "1998", "2098"},
               {"minus100", "1998", "1898"}, {"add500", "3600", "4100"}, {"minus500", "-90", "-590"},
               {"addyear", "12a", "13"}, {"addyear", "9999", "10000"}, {"add500", "9999", "10499"},
               {"minus500", "-999", "-1499"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // These starting texts have at most four characters, because setText() would cut a longer one
    // to the field's limit.
    YearEdit()->setText(c.before);
    auto* button = InStart<QPushButton>(c.name);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(YearEdit()->text(), c.after);
    EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus);
  }
  EXPECT_FALSE(Wrong()->isVisible());
  EXPECT_EQ(devices_.warnings, 0);
  // "+500" gave 4100 without a word; "確定" refuses it.
  YearEdit()->setText("3600");
  QTest::mouseClick(InStart<QPushButton>("add500"), Qt::LeftButton);
  QTest::mouseClick(InStart<QPushButton>("OK"), Qt::LeftButton);
  EXPECT_TRUE(Wrong()->isVisible());
  EXPECT_EQ(devices_.warnings, 1);

  Wrong()->hide();
  TheStartWindow()->show();
  TheStartWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheStartWindow()));
  YearEdit()->setFocus();
  // One Tab from the field must land on the OK button, which shows in practice that the step
  // buttons are passed over.
  QTest::keyClick(YearEdit(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), InStart<QPushButton>("OK"));
}

// A stepped year is shown whole and refused whole; the field's four characters limit typing only.
TEST_F(StartWindowTest, AYearSteppedPastFourCharactersIsShownAndRefusedWhole) {
  TheStartWindow()->show();
  TheStartWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheStartWindow()));
  YearEdit()->setText("9999");
  QTest::mouseClick(InStart<QPushButton>("addyear"), Qt::LeftButton);
  ASSERT_EQ(YearEdit()->text(), "10000");
  YearEdit()->setFocus();
  QTest::keyClick(YearEdit(), Qt::Key_Return);
  EXPECT_TRUE(Wrong()->isVisible());
  // The whole 10000 was read. Cut to four characters it would be 1000, a year within the range,
  // and would have been accepted.
  EXPECT_EQ(Context().values.selectedYear, 10000);
  EXPECT_EQ(Context().values.almanac.selectedYear, 0);  // nothing compiled
  // Closes the message as its button would, so that the start window can be activated again.
  Wrong()->OnOk();
  TheStartWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheStartWindow()));
  EXPECT_EQ(YearEdit()->text(), "10000");  // back from the message, still whole
  YearEdit()->setFocus();
  // Selected so that the typing replaces the five characters. The limit is in force again
  // afterwards: of six digits typed, four stay.
  YearEdit()->selectAll();
  QTest::keyClicks(YearEdit(), "123456");
  EXPECT_EQ(YearEdit()->text(), "1234");
}

TEST_F(StartWindowTest, SystemYearButtonFillsTheFieldOnly) {
  // The field and the stored year are both set to 1500, so it shows that the button changes the
  // first and not the second.
  Context().values.selectedYear = 1500;
  YearEdit()->setText("1500");
  QTest::mouseClick(InStart<QPushButton>("default"), Qt::LeftButton);
  EXPECT_EQ(YearEdit()->text(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(Context().values.selectedYear, 1500);
}

TEST_F(StartWindowTest, AClockOutsideTheRangeGivesNoYear) {
  // What "today" is for a clock set to 11005 (or 1,000,000): the day after the almanac's years.
  // The field, four places wide, would cut its year to 1100.
  for (const CalendarDate today : {CalendarDate{11001, 1, 1}, CalendarDate{-104, 12, 31}, CalendarDate{4001, 1, 1}}) {
    FixSystemDate(today);
    YearEdit()->setText("1998");
    QTest::mouseClick(InStart<QPushButton>("default"), Qt::LeftButton);
    EXPECT_EQ(YearEdit()->text(), "1998");
    EXPECT_TRUE(Wrong()->isVisible());
    EXPECT_EQ(Wrong()->MessageText(), RangeRefusal);
    // Hidden so that the next date has to bring up the message itself.
    Wrong()->hide();
  }
  FixSystemDate(std::nullopt);
}

TEST_F(StartWindowTest, EnterPressesTheFocusedButtonElseOk) {
  TheStartWindow()->show();
  YearEdit()->setText("1998");
  auto* quit = InStart<QPushButton>("quit");
  int quitClicks = 0;
  // Counts the clicks through a connection of the test's own, so the key press is seen to reach
  // this button and not OK.
  QObject::connect(quit, &QPushButton::clicked, [&] { ++quitClicks; });
  quit->setFocus();
  // The key goes to the window and not to the button, so it is the window that must find out which
  // button has the focus.
  QTest::keyClick(TheStartWindow(), Qt::Key_Return);
  EXPECT_EQ(quitClicks, 1);
  EXPECT_FALSE(TheMainWindow()->isVisible());
  // A check box is not a push button, so here the key falls through to OK. Key_Enter is the one on
  // the number pad, Key_Return the main one.
  InStart<QCheckBox>("displaykc")->setFocus();
  QTest::keyClick(TheStartWindow(), Qt::Key_Enter);
  EXPECT_TRUE(TheMainWindow()->isVisible());
}

// The check box is read when the report files are written: ticking or unticking it afterwards
// changes nothing until the next compile.
TEST_F(StartWindowTest, CheckBoxChangesTheMonthFilesFromTheNextCompileOn) {
  auto* displaykc = InStart<QCheckBox>("displaykc");
  EXPECT_FALSE(displaykc->isChecked());
  const std::string monthFile = ReportDirectory() + "~m1.tmp";
  auto monthFileLines = [&] { return *ReadBig5TextFile(monthFile); };
  // Works out the lines of the month file afresh from the compiled almanac for either setting,
  // without reading the disk, so the written file can be matched to the setting it was made with.
  auto expectedLines = [&](bool sexagenaryDays) {
    for (const ReportFile& file : ReportFiles(Context().values.almanac, sexagenaryDays)) {
      if (file.name == "~m1.tmp") return file.lines;
    }
    return TextLines{};
  };

  QTest::mouseClick(displaykc, Qt::LeftButton);
  EXPECT_TRUE(Context().values.showSexagenaryDays);
  StartWithYear(1998);
  // Makes sure the two settings really differ for this file. Otherwise, or if the name were not
  // found and both lists were empty, the comparisons below would prove nothing.
  ASSERT_NE(expectedLines(true), expectedLines(false));
  EXPECT_EQ(monthFileLines(), expectedLines(true));

  // setChecked() sends no clicked signal, so two real clicks follow, on and off again. The box
  // ends unticked with the stored value in step, while the file keeps the old lines.
  displaykc->setChecked(false);
  QTest::mouseClick(displaykc, Qt::LeftButton);
  QTest::mouseClick(displaykc, Qt::LeftButton);
  EXPECT_FALSE(Context().values.showSexagenaryDays);
  EXPECT_EQ(monthFileLines(), expectedLines(true));

  // The same year is entered again: confirming it must write the files anew with the current
  // setting, even though the year has not changed.
  Context().windows.mainWindow->OnAnotherYear();
  EnterYear("1998");
  EXPECT_EQ(monthFileLines(), expectedLines(false));
}

// The year moves from 1998 to 1999 in the main window, so the field must follow the year reached
// there and not the one last typed.
TEST_F(StartWindowTest, ReturningFromTheMainWindowShowsTheLastAcceptedYear) {
  StartWithYear(1998);
  Context().windows.mainWindow->OnNextYear();
  Context().windows.mainWindow->OnAnotherYear();
  EXPECT_TRUE(TheStartWindow()->isVisible());
  EXPECT_FALSE(TheMainWindow()->isVisible());
  TheStartWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheStartWindow()));
  EXPECT_EQ(YearEdit()->text(), "1999");
  // The whole year is selected, so that typing replaces it at once.
  EXPECT_EQ(YearEdit()->selectedText(), "1999");
}

}  // namespace
}  // namespace tavoli::testing
