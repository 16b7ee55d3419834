/*
 * Checks the main window against the year it was compiled for: labels and colours, month list,
 * notes, menu items, keys, and the report files on disk. StartWithYear brings the window up with a
 * year; the tests then find widgets and actions by object name and compare what they show with the
 * report functions run on the same almanac. Stepping or choosing another year replaces or deletes
 * the report files and hides the other windows, so the file tests look at the directory as well as
 * the screen. Loops over several years go back through OnAnotherYear before they start the next
 * one. Key tests need the window active first, since shortcuts answer only there.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "almanac/report_files.h"
#include "almanac/year_summary.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/look/colours.h"
#include "desktop/pure/main_window_rules.h"
#include "desktop/windows/about_box.h"
#include "desktop/windows/main_window.h"
#include "desktop_year.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

// Adds short ways to the main window's actions and label colours. No year is chosen here, so a
// test that needs one calls StartWithYear itself.
class MainWindowTest : public YearFixture {
 protected:
  MainWindow* TheMainWindow() { return Context().windows.mainWindow; }
  // Looks an action up by object name. A wrong name fails here with that name in the message;
  // callers use the result without a check of their own, so the name must exist.
  QAction* Item(const char* name) {
    QAction* item = TheMainWindow()->findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  // Reads the palette's WindowText, the role a QLabel draws its text with.
  QColor TextColour(const char* label) { return InMain<QLabel>(label)->palette().color(QPalette::WindowText); }
};

TEST_F(MainWindowTest, LabelsShowTheYearInTheirColours) {
  // The colour goes with the kind of year, and the two calendars differ: a common solar year is
  // Lime and a leap one Fuchsia, a common lunar year Aqua and a leap one Red. 1998 and 2000
  // between them show the four.
  const struct {
    int year;
    const char *syear, *lorf1, *sno, *lyear, *lorf2, *lno;
    QColor lorf1Colour, lorf2Colour;
  } cases[] = {
      {1998, "公元 1998 年", "（平年）", "365 天.", "農曆戊寅年", "（閏年）", "384 天.", colours::Lime, colours::Red},
      {2033, "公元 2033 年", "（平年）", "365 天.", "農曆癸丑年", "（閏年）", "384 天.", colours::Lime, colours::Red},
      {2000, "公元 2000 年", "（閏年）", "366 天.", "農曆庚辰年", "（平年）", "354 天.", colours::Fuchsia, colours::Aqua},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    StartWithYear(c.year);
    EXPECT_EQ(InMain<QLabel>("syear")->text(), c.syear);
    EXPECT_EQ(InMain<QLabel>("lorf1")->text(), c.lorf1);
    EXPECT_EQ(InMain<QLabel>("sno")->text(), c.sno);
    EXPECT_EQ(InMain<QLabel>("lyear")->text(), c.lyear);
    EXPECT_EQ(InMain<QLabel>("lorf2")->text(), c.lorf2);
    EXPECT_EQ(InMain<QLabel>("lno")->text(), c.lno);
    EXPECT_EQ(TextColour("lorf1"), c.lorf1Colour);
    EXPECT_EQ(TextColour("lorf2"), c.lorf2Colour);
    // These three texts are compared with what YearLabels gives for the same almanac, so the test
    // checks that the window passes them on, not the astronomy behind them.
    const YearLabelTexts labels = YearLabels(Context().values.almanac);
    EXPECT_EQ(InMain<QLabel>("perihelion")->text().toStdString(), labels.perihelion);
    EXPECT_EQ(InMain<QLabel>("aphelion")->text().toStdString(), labels.aphelion);
    EXPECT_EQ(InMain<QLabel>("delt")->text().toStdString(), labels.tdMinusUt);
    for (const char* name : {"syear", "sno", "Label3"}) EXPECT_EQ(TextColour(name), colours::Lime) << name;
    for (const char* name : {"lyear", "lno", "Label4"}) EXPECT_EQ(TextColour(name), colours::Aqua) << name;
    for (const char* name : {"Label5", "perihelion", "Label6", "aphelion", "Label7", "delt"}) {
      EXPECT_EQ(TextColour(name), colours::White) << name;
    }
    EXPECT_EQ(InMain<QLabel>("Label1")->text(), "印表機字元大小:");
    EXPECT_EQ(TextColour("Label1"), colours::Yellow);
    // Returns to the start window, from which the next round can enter its year.
    TheMainWindow()->OnAnotherYear();
  }
}

TEST_F(MainWindowTest, Year1998ShowsItsApsidesAndTheReportTexts) {
  StartWithYear(1998);
  // The day comes before the month: perihelion on 5 January, aphelion on 4 July.
  EXPECT_EQ(InMain<QLabel>("perihelion")->text(), "5/1");
  EXPECT_EQ(InMain<QLabel>("aphelion")->text(), "4/7");
  EXPECT_EQ(TheMainWindow()->windowTitle(), QString("Tavoli－") + VersionText);
  const QStringList months = TheMainWindow()->MonthListLines();
  EXPECT_EQ(months, ToQStringList(MonthListReport(Context().values.almanac)));
  // The size is asserted first because the next line reads index 6, which must be the leap month's
  // line.
  ASSERT_EQ(months.size(), 16);
  EXPECT_TRUE(months[6].startsWith("閏")) << months[6].toStdString();
  // Memo2 is one plain text, so it is split at line breaks to compare it line by line with the
  // report.
  EXPECT_EQ(InMain<QPlainTextEdit>("Memo2")->toPlainText().split('\n'),
            ToQStringList(YearNotesReport(Context().values.almanac)));
  auto* memo = InMain<ColourMemo>("Memo");
  EXPECT_EQ(memo->ColorRules().size(), MainWindowMemoRules().size());
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_FALSE(memo->accessibleName().isEmpty());
  EXPECT_FALSE(InMain<QPlainTextEdit>("Memo2")->accessibleName().isEmpty());
}

TEST_F(MainWindowTest, Memo2ShowsTheNotesOf2033) {
  StartWithYear(2033);
  EXPECT_EQ(TheMainWindow()->MonthListLines(), ToQStringList(MonthListReport(Context().values.almanac)));
  EXPECT_EQ(InMain<QPlainTextEdit>("Memo2")->toPlainText().split('\n'),
            ToQStringList(YearNotesReport(Context().values.almanac)));
}

// Every line of the notes shows without scrolling, down to 冬至 of 1998, and of 2037 with its
// three Fridays the 13th and two second full moons (the most lines of 1900 to 2100).
TEST_F(MainWindowTest, Memo2ShowsItsLastLine) {
  for (int year : {1998, 2015, 2037}) {
    SCOPED_TRACE(year);
    StartWithYear(year);
    auto* notes = InMain<QPlainTextEdit>("Memo2");
    TheMainWindow()->show();
    // Lets the pending show and layout events run; before that the viewport may not have its final
    // size and the picture would not match what a user sees.
    QApplication::processEvents();
    const QStringList lines = notes->toPlainText().split('\n');
    // The last line starts inside the view, and its ink ends above the view's lower edge.
    const QImage shown = notes->viewport()->grab().toImage();
    // Rows are scanned from the top, so the last row with a hit stays as the lowest. If no text is
    // drawn, -1 remains and the comparison with lastTop fails.
    int lowestInk = -1;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // The match is exact, so blended pixels at the edges of the letters do not count as ink.
        if (QColor(shown.pixel(x, y)) == colours::Yellow) lowestInk = y;
      }
    }
    const int lastTop = notes->cursorRect(QTextCursor(notes->document()->lastBlock())).top();
    EXPECT_TRUE(lines.last().startsWith("冬至")) << lines.last().toStdString();
    // A maximum of 0 means that there is nothing to scroll, so the whole text fits the view's
    // height.
    EXPECT_EQ(notes->verticalScrollBar()->maximum(), 0);
    // Ink below the top of the last line shows that this line itself was drawn and not just the
    // ones above it.
    EXPECT_GT(lowestInk, lastTop);
    // The bottom row must stay free of ink, as letters reaching it could be cut. In a view 100
    // high the last row is 99, so the ink may go down to 98 at most.
    EXPECT_LT(lowestInk, shown.height() - 1) << lines.size() << " lines";
    EXPECT_FALSE(notes->horizontalScrollBar()->isVisible());
    TheMainWindow()->OnAnotherYear();
  }
}

// Fixes the order of the rules as well as their content: the rule for digits and weekdays, then
// the one for the lunar words, then the single word 閏, the only one of the three that does not
// match inside longer words.
TEST_F(MainWindowTest, ColourRulesOfTheMonthList) {
  const ColourRules rules = MainWindowMemoRules();
  ASSERT_EQ(rules.size(), 3u);
  const struct {
    int zOrder;
    bool partWord;
    RgbColour colour;
    size_t keywords;
    const char* first;
    const char* last;
  } expected[] = {{1, true, {0, 255, 0}, 18, "1", "星期日"}, {0, true, {0, 255, 255}, 17, "初", "小"},
                  {0, false, {255, 0, 0}, 1, "閏", "閏"}};
  for (size_t i = 0; i < rules.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rules[i].zOrder, expected[i].zOrder);
    EXPECT_EQ(rules[i].partWord, expected[i].partWord);
    EXPECT_EQ(rules[i].defaultColour, expected[i].colour);
    EXPECT_EQ(rules[i].drawing, RuleDrawing::Keywords);
    EXPECT_TRUE(rules[i].enabled);
    // Must be an ASSERT, since front() and back() below are undefined on an empty list.
    ASSERT_EQ(rules[i].keywords.size(), expected[i].keywords);
    EXPECT_EQ(rules[i].keywords.front(), expected[i].first);
    EXPECT_EQ(rules[i].keywords.back(), expected[i].last);
  }
}

TEST_F(MainWindowTest, HolidayItemFrom1843On) {
  StartWithYear(1843);
  EXPECT_TRUE(Item("_outholiday")->isEnabled());
  // Crosses the limit by each way of changing the year: a step back to 1842, a step forward to
  // 1843, then 1842 typed in at the start window.
  TheMainWindow()->OnPreviousYear();
  EXPECT_EQ(Context().values.almanac.selectedYear, 1842);
  EXPECT_FALSE(Item("_outholiday")->isEnabled());
  TheMainWindow()->OnNextYear();
  EXPECT_TRUE(Item("_outholiday")->isEnabled());
  TheMainWindow()->OnAnotherYear();
  EnterYear("1842");
  EXPECT_FALSE(Item("_outholiday")->isEnabled());
  ActivateMainWindow();
  // A disabled action must not answer its key either, so the holiday window has to stay closed.
  QTest::keyClick(TheMainWindow(), Qt::Key_H);
  EXPECT_FALSE(Context().windows.holidays->isVisible());
}

TEST_F(MainWindowTest, StepItemsStopAtTheEndsOfTheRange) {
  // Each end of the range with the action that would lead out of it and that action's key.
  const struct {
    int year;
    const char* disabled;
    Qt::Key key;
  } cases[] = {{-103, "_minus", Qt::Key_PageUp}, {4000, "_next", Qt::Key_PageDown}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    StartWithYear(c.year);
    EXPECT_FALSE(Item(c.disabled)->isEnabled());
    // One side is made a std::string so that the characters are compared and not the pointers. The
    // opposite step must remain possible.
    EXPECT_TRUE(Item(c.disabled == std::string("_minus") ? "_next" : "_minus")->isEnabled());
    ActivateMainWindow();
    QTest::keyClick(TheMainWindow(), c.key);
    // Both the chosen year and the year of the compiled almanac must stay, so that a refused step
    // does not leave the two apart.
    EXPECT_EQ(Context().values.selectedYear, c.year);
    EXPECT_EQ(Context().values.almanac.selectedYear, c.year);
    TheMainWindow()->OnAnotherYear();
  }
}

// Stepping deletes the files of the year before it compiles: 1998's leap month file does not
// outlive it, and 1999's files are all there.
TEST_F(MainWindowTest, SteppingReplacesTheReportFilesAndHidesTheOtherWindows) {
  StartWithYear(1998);
  // Proves that the leap month file is there beforehand; without this its absence after the step
  // would say nothing.
  ASSERT_TRUE(std::filesystem::exists(ReportDirectory() + LunarMonthFileName(105)));
  WindowSet& w = Context().windows;
  const std::vector<QWidget*> others{w.lunarToSolar, w.solarToLunar, w.yearToSexagenary, w.sexagenaryDay, w.sexagenaryToYear,
                                     w.gregorianMonth, w.lunarMonth, w.termTable, w.phaseTable, w.holidays};
  // The windows are all opened first, so that finding them hidden afterwards is the work of the
  // step.
  for (QWidget* window : others) window->show();
  TheMainWindow()->OnNextYear();
  for (QWidget* window : others) EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  EXPECT_TRUE(TheMainWindow()->isVisible());
  EXPECT_EQ(InMain<QLabel>("syear")->text(), "公元 1999 年");
  std::vector<std::string> files = ReportDirectoryFiles();
  // The names are asked for after the step, so they are those of 1999. Equal lists mean that no
  // file is missing and that none is left over from 1998.
  std::vector<std::string> expected = ReportFileNames(Context().values.almanac);
  // A directory listing comes in no promised order, so both lists are sorted before they are
  // compared.
  std::sort(files.begin(), files.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
}

TEST_F(MainWindowTest, ChoosingAnotherYearDeletesTheFilesAndGoesBackToTheStartWindow) {
  StartWithYear(1998);
  Context().windows.lunarToSolar->show();
  Context().windows.phaseTable->show();
  ActivateMainWindow();
  // The key 0 stands for choosing another year. Unlike a step it compiles nothing, so the report
  // directory must be empty afterwards.
  QTest::keyClick(TheMainWindow(), Qt::Key_0);
  EXPECT_TRUE(ReportDirectoryFiles().empty());
  EXPECT_FALSE(TheMainWindow()->isVisible());
  EXPECT_FALSE(Context().windows.lunarToSolar->isVisible());
  EXPECT_FALSE(Context().windows.phaseTable->isVisible());
  EXPECT_TRUE(Context().windows.startWindow->isVisible());
}

TEST_F(MainWindowTest, PrinterFontSizeZeroOrEmptyBecomesTwelve) {
  auto* ft = InMain<QLineEdit>("ft");
  EXPECT_EQ(TheMainWindow()->PrinterFontSizeText(), "9");
  EXPECT_EQ(ft->accessibleName(), "印表機字元大小");
  // Empty, "0", "00" and "x" give no usable size and become 12. "7a" is kept as typed, so text
  // that merely contains a letter is not replaced.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"", "12"}, {"0", "12"}, {"00", "12"}, {"x", "12"}, {"15", "15"}, {"7a", "7a"}};
  for (const auto& c : cases) {
    ft->setText(c.typed);
    EXPECT_EQ(TheMainWindow()->PrinterFontSizeText(), c.kept) << c.typed;
  }
  // With ClickFocus the field cannot get the keyboard by the Tab key, which keeps the digit keys
  // free for the menu until the user clicks into it.
  EXPECT_EQ(ft->focusPolicy(), Qt::ClickFocus);
}

// Starts each test with 1998 compiled and the main window active, as the key tests require.
class MainWindowKeyTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartWithYear(1998);
    ActivateMainWindow();
  }
};

// Every item answers its plain key as soon as the window shows, and with a view focused too.
TEST_F(MainWindowKeyTest, PlainKeysTriggerTheirItems) {
  // The table pairs a key with its action and the window it opens; nullptr marks the two items
  // that open none, for which the trigger count alone is checked.
  WindowSet& w = Context().windows;
  const struct {
    Qt::Key key;
    const char* item;
    QWidget* opens;
  } cases[] = {{Qt::Key_1, "_ltos", w.lunarToSolar},           {Qt::Key_2, "_stol", w.solarToLunar},
               {Qt::Key_3, "_kcdto", w.sexagenaryDay},         {Qt::Key_4, "_ytokcy", w.yearToSexagenary},
               {Qt::Key_5, "_kcyto", w.sexagenaryToYear},         {Qt::Key_6, "_outmonth", w.gregorianMonth},
               {Qt::Key_7, "_outlunmonth", w.lunarMonth}, {Qt::Key_8, "_outweather", w.termTable},
               {Qt::Key_9, "_outphase", w.phaseTable},   {Qt::Key_H, "_outholiday", w.holidays},
               {Qt::Key_O, "_outhktime", nullptr},     {Qt::Key_P, "_printhktime", nullptr}};
  EXPECT_NE(QApplication::focusWidget(), InMain<QLineEdit>("ft"));
  // Three rounds: focus left as it is, then in Memo, then in Memo2. The read-only views must not
  // swallow the keys.
  for (QWidget* focused : {static_cast<QWidget*>(nullptr), InMain<QWidget>("Memo"), InMain<QWidget>("Memo2")}) {
    if (focused) focused->setFocus();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.item);
      // Hidden beforehand, so that its being visible after the key is the effect of this key.
      if (c.opens) c.opens->hide();
      // A new spy for each case starts at 0, so a count of 1 also rules out an action that fires
      // twice.
      QSignalSpy triggered(Item(c.item), &QAction::triggered);
      // The whole-year print asks for confirmation first: answer it.
      if (c.key == Qt::Key_P) WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "CancelBtn"); });
      // For P the answer to the dialog was arranged before this call, because a modal dialog would
      // otherwise wait here for a user.
      QTest::keyClick(TheMainWindow(), c.key);
      EXPECT_EQ(triggered.count(), 1);
      // The window opened takes the keyboard; give it back for the next key.
      if (c.opens) {
        EXPECT_TRUE(c.opens->isVisible());
        c.opens->hide();
      }
      TheMainWindow()->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(TheMainWindow()));
      // Opening a window may have moved the focus, so the view under test gets it back before the
      // next key.
      if (focused) focused->setFocus();
    }
  }
  // After three rounds of digits the size is still 9, so none of them ended up in the field.
  EXPECT_EQ(InMain<QLineEdit>("ft")->text(), "9");
}

// A window the user minimised comes back restored and active by its key, as on first opening.
TEST_F(MainWindowKeyTest, AMinimisedWindowComesBackByItsKey) {
  WindowSet& w = Context().windows;
  const std::pair<Qt::Key, QWidget*> cases[] = {{Qt::Key_1, w.lunarToSolar}, {Qt::Key_3, w.sexagenaryDay},
                                                {Qt::Key_6, w.gregorianMonth}, {Qt::Key_8, w.termTable},
                                                {Qt::Key_H, w.holidays}};
  for (const auto& [key, window] : cases) {
    SCOPED_TRACE(window->objectName().toStdString());
    QTest::keyClick(TheMainWindow(), key);
    // The window must have become active before it is minimised, so that its opening is finished
    // and cannot undo the change.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    TheMainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheMainWindow()));
    // The same key that opened the window must now restore it; being visible is not enough, as a
    // minimised window can count as visible too.
    QTest::keyClick(TheMainWindow(), key);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    window->hide();
    TheMainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheMainWindow()));
  }
}

TEST_F(MainWindowKeyTest, PageDownAndPageUpStepTheYear) {
  // Memo holds text and would use the page keys for scrolling; with the focus there, the keys must
  // still change the year.
  InMain<QWidget>("Memo")->setFocus();
  QTest::keyClick(TheMainWindow(), Qt::Key_PageDown);
  EXPECT_EQ(Context().values.almanac.selectedYear, 1999);
  EXPECT_EQ(InMain<QLabel>("syear")->text(), "公元 1999 年");
  // The main window has the keyboard again once the compilation is done.
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheMainWindow()));
  QTest::keyClick(TheMainWindow(), Qt::Key_PageUp);
  EXPECT_EQ(Context().values.almanac.selectedYear, 1998);
  // Stepping forward and back again must give the full month list of 1998, the same 16 lines as on
  // the first start.
  EXPECT_EQ(TheMainWindow()->MonthListLines().size(), 16);
}

TEST_F(MainWindowKeyTest, WhileTheFontSizeFieldHasTheFocusDigitsGoIntoIt) {
  auto* ft = InMain<QLineEdit>("ft");
  // A mouse click is the field's way to the focus, as its policy is ClickFocus.
  QTest::mouseClick(ft, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), ft);
  // The old "9" is selected so that the typed digits replace it; otherwise the text would come out
  // longer than "14".
  ft->selectAll();
  QSignalSpy stol(Item("_stol"), &QAction::triggered);
  QTest::keyClicks(ft, "14");
  EXPECT_EQ(ft->text(), "14");
  EXPECT_EQ(stol.count(), 0);
  EXPECT_FALSE(Context().windows.lunarToSolar->isVisible());
  // The keys that are no text still reach the menu.
  QTest::keyClick(ft, Qt::Key_PageDown);
  EXPECT_EQ(Context().values.almanac.selectedYear, 1999);
  ASSERT_TRUE(QTest::qWaitForWindowActive(TheMainWindow()));
  QSignalSpy exit(Item("_exit"), &QAction::triggered);
  // Escape triggers the exit item even from inside the field, and leaving deletes the report
  // files, which the empty directory confirms.
  QTest::keyClick(ft, Qt::Key_Escape);
  EXPECT_EQ(exit.count(), 1);
  EXPECT_TRUE(ReportDirectoryFiles().empty());
}

TEST_F(MainWindowKeyTest, HelpItemsShowTheirWindowsWithTheInformationSound) {
  WindowSet& w = Context().windows;
  const struct {
    const char* item;
    QWidget* opens;
  } cases[] = {{"_newrule", w.gregorianRules}, {"_lunrule", w.lunarRules}, {"_timerule", w.timeSystems}, {"_about", w.aboutBox}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // The counter goes on from case to case, so each window is measured by its own increase of
    // one.
    const int before = devices_.informations;
    EXPECT_TRUE(Item(c.item)->shortcut().isEmpty());
    // These items have no shortcut, so the action is triggered directly instead of by a key.
    Item(c.item)->trigger();
    EXPECT_TRUE(c.opens->isVisible());
    EXPECT_EQ(devices_.informations, before + 1);
  }
  EXPECT_EQ(In<QLabel>(Context().windows.aboutBox, "Ver")->text(), VersionText);
  EXPECT_EQ(In<QLabel>(Context().windows.aboutBox, "birth")->text(), ReleaseDateText);
}

}  // namespace
}  // namespace tavoli::testing
