// The print command of the display windows: the confirmation, what is printed and at which size,
// and a printer that cannot be had.
#include "desktop/displays/print_command.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "desktop/displays/colour_memo.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop/program/desktop_program.h"
#include "desktop/program/system_devices.h"
#include "desktop/windows/main_window.h"
#include "desktop/windows/message_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

void PressLarger(QWidget* window, int times) {
  auto* larger = window->findChild<QPushButton*>("BitBtn1");
  ASSERT_NE(larger, nullptr);
  for (int i = 0; i < times; ++i) larger->click();
}

class PrintCommandTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    TakeUpCompiledYear(Context(), 1998);
  }
  void PrintFrom(QWidget* window, const char* answer) {
    WhenModalShown([answer](QWidget* dialog) { ClickIn(dialog, answer); });
    ClickIn(window, "print");
  }
};

TEST_F(PrintCommandTest, PrintsTheFirst25LinesAtTheViewsFontSize) {
  TermTableWindow* window = Context().windows.termTable;
  window->show();
  PressLarger(window, 3);  // 11 -> 14 points
  PrintFrom(window, "OKBtn");
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  EXPECT_EQ(devices_.printedFontPoints, std::vector<int>{14});
  const QStringList term = ReadReport(Context(), "~w.tmp");
  ASSERT_EQ(term.size(), 21);
  EXPECT_EQ(devices_.printedJobs[0], term + QStringList({"", "", "", ""}));
  EXPECT_FALSE(Context().windows.printConfirm->PrintConfirmed());
}

TEST_F(PrintCommandTest, TheMonthWindowsPrintTheMonthShown) {
  LunarMonthWindow* window = Context().windows.lunarMonth;
  window->show();
  for (int i = 0; i < 5; ++i) ClickIn(window, "down");
  PrintFrom(window, "OKBtn");
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  EXPECT_EQ(devices_.printedJobs[0], FirstLinesOf(ReadReport(Context(), "~l105.tmp"), 25));
  EXPECT_EQ(devices_.printedFontPoints, std::vector<int>{9});
}

// Back from the confirmation (or the message of a printer that cannot be had) the month window is
// where it was; only a visit from another window starts it at its first month again.
TEST_F(PrintCommandTest, TheMonthShownStaysAfterPrinting) {
  LunarMonthWindow* window = Context().windows.lunarMonth;
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (int i = 0; i < 5; ++i) ClickIn(window, "down");
  const QStringList leapFifth = ReadReport(Context(), "~l105.tmp");
  for (const char* answer : {"OKBtn", "CancelBtn"}) {
    PrintFrom(window, answer);
    window->activateWindow();  // as the window manager does when the confirmation closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << answer;
    EXPECT_EQ(window->Lines(), leapFifth) << answer;
  }
  devices_.printerFailure = "無法列印：系統沒有任何印表機";
  PrintFrom(window, "OKBtn");
  ASSERT_TRUE(Context().windows.message->isVisible());
  ClickIn(Context().windows.message, "Button1");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Lines(), leapFifth);

  Context().windows.mainWindow->show();
  Context().windows.mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Context().windows.mainWindow));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Lines(), ReadReport(Context(), "~l1.tmp"));
}

TEST_F(PrintCommandTest, TheHolidayPrintEndsWithTheLineOf小除夕) {
  HolidayWindow* window = Context().windows.holidays;
  window->show();
  const QStringList holidays = ReadReport(Context(), "~h.tmp");
  ASSERT_TRUE(holidays.last().startsWith("小除夕"));
  ASSERT_GT(holidays.size(), 25);
  window->findChild<ColourMemo*>("Memo")->SetLines(holidays + QStringList{"", "after the list"});
  PrintFrom(window, "OKBtn");
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  EXPECT_EQ(devices_.printedJobs[0], holidays);
}

TEST_F(PrintCommandTest, CancellingPrintsNothing) {
  Context().windows.phaseTable->show();
  PrintFrom(Context().windows.phaseTable, "CancelBtn");
  EXPECT_TRUE(devices_.printedJobs.empty());
  EXPECT_TRUE(devices_.printedFontPoints.empty());
  EXPECT_FALSE(Context().windows.printConfirm->isVisible());
}

TEST_F(PrintCommandTest, PrinterSetupLeavesTheConfirmationOpenAndPrintsNothing) {
  Context().windows.phaseTable->show();
  bool stillOpen = false;
  WhenModalShown([&](QWidget* dialog) {
    ClickIn(dialog, "HelpBtn");
    stillOpen = dialog->isVisible();
    EXPECT_EQ(devices_.printerSetups, 1);
    EXPECT_TRUE(devices_.printedFontPoints.empty());
    ClickIn(dialog, "CancelBtn");
  });
  ClickIn(Context().windows.phaseTable, "print");
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(devices_.printedJobs.empty());
}

TEST_F(PrintCommandTest, APrinterThatCannotBeHadIsReportedAndNothingElseChanges) {
  devices_.printerFailure = "無法列印至印表機 Office：系統拒絕了列印工作";
  GregorianMonthWindow* window = Context().windows.gregorianMonth;
  window->show();
  const QStringList shown = window->Lines();
  PrintFrom(window, "OKBtn");
  EXPECT_TRUE(devices_.printedJobs.empty());
  EXPECT_TRUE(Context().windows.message->isVisible());
  EXPECT_EQ(devices_.warnings, 1);
  EXPECT_EQ(window->Lines(), shown);
  EXPECT_FALSE(Context().windows.printConfirm->PrintConfirmed());
  auto* message = Context().windows.message->findChild<QLabel*>("messages");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), devices_.printerFailure);
}

// The real devices with a PDF file chosen as the printer, as the setup dialog's "print to file".
class PrintToPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    reportDirectory_ = std::make_unique<PrivateReportDirectory>(dir_.path().toStdString());
    program_ = std::make_unique<DesktopProgram>(devices_, *reportDirectory_);
    TakeUpCompiledYear(Context(), 1998);
    devices_.ChoosePdfFile(Pdf());
  }
  DesktopContext& Context() { return program_->Context(); }
  QString Pdf() const { return dir_.filePath("print.pdf"); }
  void Print(QWidget* window) {
    WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "OKBtn"); });
    ClickIn(window, "print");
  }

  QTemporaryDir dir_;
  SystemDevices devices_;
  std::unique_ptr<PrivateReportDirectory> reportDirectory_;
  std::unique_ptr<DesktopProgram> program_;
};

TEST_F(PrintToPdfTest, TheTermTableAt14PointsReadsBackFromThePdf) {
  TermTableWindow* window = Context().windows.termTable;
  window->show();
  PressLarger(window, 3);
  Print(window);
  EXPECT_EQ(PdfTextLines(Pdf()), PrintedWords(ReadReport(Context(), "~w.tmp")));
  EXPECT_NEAR(PrintedPointsOfWord(Pdf(), "1998"), 14, 0.1);
}

TEST_F(PrintToPdfTest, TheHolidayListEndsWith小除夕OnPaper) {
  HolidayWindow* window = Context().windows.holidays;
  window->show();
  Print(window);
  const QStringList read = PdfTextLines(Pdf());
  EXPECT_EQ(read, PrintedWords(ReadReport(Context(), "~h.tmp")));
  ASSERT_FALSE(read.isEmpty());
  EXPECT_TRUE(read.last().startsWith("小除夕")) << read.last().toStdString();
}

}  // namespace
}  // namespace tavoli::testing
