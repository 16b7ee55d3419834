// The print command of the display windows: the confirmation, what is printed and at which size,
// and a printer that cannot be had.
#include "desktop/displays/print_command.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>

#include "desktop/context/message_window.h"
#include "desktop/devices/system_devices.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop/program/desktop_program.h"
#include "desktop/windows/main_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// Presses the print button of the display windows and follows each job through the confirmation
// dialog to its destination. PrintCommandTest sends jobs to devices that record them,
// PrintToPdfTest sends them to a real PDF file, and PrintQueueTest to a script in place of lp. The
// confirmation is modal, so its answer has to be registered with WhenModalShown before the click
// that opens it, and the results can be checked as soon as that click returns. Reports of the year
// 1998, taken up in SetUp, supply the text that the printed lines are compared with.
void PressLarger(QWidget* window, int times) {
  auto* larger = window->findChild<QPushButton*>("BitBtn1");
  ASSERT_NE(larger, nullptr);
  for (int i = 0; i < times; ++i) larger->click();
}

// The year is taken up after the base fixture has built the program, so every test starts with
// filled windows and empty job records.
class PrintCommandTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    TakeUpCompiledYear(Context(), 1998);
  }
  // The answer is the object name of the button pressed in the confirmation, such as "OKBtn" or
  // "CancelBtn". The handler comes first because the click on "print" does not return while the
  // dialog is open.
  void PrintFrom(QWidget* window, const char* answer) {
    WhenModalShown([answer](QWidget* dialog) { ClickIn(dialog, answer); });
    ClickIn(window, "print");
  }
};

// The printed size follows the view: three presses of the larger button take it from 11 to 14
// points, and the job is recorded at 14.
TEST_F(PrintCommandTest, PrintsTheFirst25LinesAtTheViewsFontSize) {
  TermTableWindow* window = Context().windows.termTable;
  window->show();
  PressLarger(window, 3);  // 11 -> 14 points
  PrintFrom(window, "OKBtn");
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  EXPECT_EQ(devices_.printedFontPoints, std::vector<int>{14});
  const QStringList term = ReadReport(Context(), "~w.tmp");
  ASSERT_EQ(term.size(), 21);
  // The report has 21 lines, so four empty ones make up the fixed count of 25.
  EXPECT_EQ(devices_.printedJobs[0], term + QStringList({"", "", "", ""}));
  // The confirmation does not stay given after the job; the next print has to ask again.
  EXPECT_FALSE(Context().windows.printConfirm->PrintConfirmed());
}

// The job must come from the month on view, not from the first month, and at the window's
// unchanged size of 9 points.
TEST_F(PrintCommandTest, TheMonthWindowsPrintTheMonthShown) {
  LunarMonthWindow* window = Context().windows.lunarMonth;
  window->show();
  // 1998 has a leap fifth month, so five steps down from month 1 pass 2, 3, 4 and 5 and stop at
  // the leap fifth, whose report is ~l105.tmp.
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
  // Activation arrives as an event, and the choice between keeping the month and starting again
  // hangs on it. Without the wait the lines could be compared before the window has reacted.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (int i = 0; i < 5; ++i) ClickIn(window, "down");
  const QStringList leapFifth = ReadReport(Context(), "~l105.tmp");
  // Printing and cancelling both return through the same activation, so both must leave the leap
  // fifth month in place.
  for (const char* answer : {"OKBtn", "CancelBtn"}) {
    PrintFrom(window, answer);
    window->activateWindow();  // as the window manager does when the confirmation closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << answer;
    EXPECT_EQ(window->Lines(), leapFifth) << answer;
  }
  // With a failure set, OK leads to the message window instead of a job, which puts a second
  // window between the confirmation and the return.
  devices_.printerFailure = "無法列印：系統沒有任何印表機";
  PrintFrom(window, "OKBtn");
  ASSERT_TRUE(Context().windows.message->isVisible());
  ClickIn(Context().windows.message, "Button1");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Lines(), leapFifth);

  // Here the main window really becomes active in between, so coming back counts as a visit and
  // shows month 1, ~l1.tmp, again.
  Context().windows.mainWindow->show();
  Context().windows.mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Context().windows.mainWindow));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Lines(), ReadReport(Context(), "~l1.tmp"));
}

// The holiday list is longer than 25 lines, so its print is bounded by the line beginning with 小除夕
// and not by the count the other tables use.
TEST_F(PrintCommandTest, TheHolidayPrintEndsWithTheLineOf小除夕) {
  HolidayWindow* window = Context().windows.holidays;
  window->show();
  const QStringList holidays = ReadReport(Context(), "~h.tmp");
  ASSERT_TRUE(holidays.last().startsWith("小除夕"));
  ASSERT_GT(holidays.size(), 25);
  // The report itself ends with that line, so two more lines are added to the view. Without them,
  // printing the whole view would pass as well.
  window->findChild<ColourMemo*>("Memo")->SetLines(holidays + QStringList{"", "after the list"});
  PrintFrom(window, "OKBtn");
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  EXPECT_EQ(devices_.printedJobs[0], holidays);
}

// Neither a job nor a font size may be recorded, so the refusal has to take effect before the
// devices are asked to print.
TEST_F(PrintCommandTest, CancellingPrintsNothing) {
  Context().windows.phaseTable->show();
  PrintFrom(Context().windows.phaseTable, "CancelBtn");
  EXPECT_TRUE(devices_.printedJobs.empty());
  EXPECT_TRUE(devices_.printedFontPoints.empty());
  EXPECT_FALSE(Context().windows.printConfirm->isVisible());
}

// The setup is opened from inside the confirmation. The handler notes whether the dialog is still
// visible before it cancels, since after the cancel it would be hidden in either case.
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

// A mouse click can leave the focus on HelpBtn, where Return would open the setup a second time.
// The focus has to move to OKBtn, so that one setup and one job are counted.
TEST_F(PrintCommandTest, AfterThePrinterSetupEnterPrints) {
  TermTableWindow* window = Context().windows.termTable;
  window->show();
  QWidget* focusAfterSetup = nullptr;
  WhenModalShown([&focusAfterSetup](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("HelpBtn"), Qt::LeftButton);
    focusAfterSetup = dialog->focusWidget();
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  ClickIn(window, "print");
  EXPECT_EQ(devices_.printerSetups, 1);
  ASSERT_NE(focusAfterSetup, nullptr);
  EXPECT_EQ(focusAfterSetup->objectName(), "OKBtn");
  EXPECT_EQ(devices_.printedJobs.size(), 1u);
}

// The failure text set on the devices must reach the message label word for word, with one
// warning, while the month on view stays and the confirmation is taken back.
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

// The confirmation says where the print goes once the setup chose a file or a printer; a long
// path keeps its start and the file's name and fits the label.
TEST_F(PrintCommandTest, TheConfirmationNamesTheFileOrPrinterTheSetupChose) {
  PrintConfirmDialog* confirm = Context().windows.printConfirm;
  auto* label = confirm->findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  // The path is 47 characters long, too wide for the label, while its last six characters are
  // exactly the file name 年曆.pdf that must survive the shortening.
  const QString deep = "/tmp/" + QString("深層資料夾/").repeated(6) + "年曆.pdf";
  const struct {
    QString file;
    QString printer;
    QString shown;
  } choices[] = {
      {"/tmp/年曆.pdf", "", "準備列印至檔案 /tmp/年曆.pdf"},
      {"", "Office", "準備列印至印表機 Office"},
      {deep, "", "準備列印至檔案 " + deep},
      {"", "", "準備列印至預設印表機"},
  };
  // All rounds use the same dialog, so the last one, with neither file nor printer, also shows
  // that an earlier choice does not linger in the text.
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.shown.toStdString());
    devices_.setupChoosesFile = choice.file;
    devices_.setupChoosesPrinter = choice.printer;
    QString afterSetup;
    WhenModalShown([&](QWidget* dialog) {
      ClickIn(dialog, "HelpBtn");
      afterSetup = label->text();
      ClickIn(dialog, "CancelBtn");
    });
    EXPECT_FALSE(confirm->Confirm());
    // The tooltip carries the full text even where the label has to be shortened.
    EXPECT_EQ(label->toolTip(), choice.shown);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    const QString end = choice.shown.right(6);
    EXPECT_TRUE(afterSetup.endsWith(end)) << afterSetup.toStdString();
    // For a file the first seven characters are 準備列印至檔案, so the kind of destination stays readable
    // in front of a shortened path.
    EXPECT_TRUE(afterSetup.startsWith(choice.shown.left(7))) << afterSetup.toStdString();
    // Shown again, it still says so.
    WhenModalShown([&](QWidget* dialog) {
      afterSetup = label->text();
      ClickIn(dialog, "CancelBtn");
    });
    confirm->Confirm();
    EXPECT_TRUE(afterSetup.endsWith(end)) << afterSetup.toStdString();
  }
}

// File and queue exclude each other: choosing the queue "Office" empties the file chosen before
// it. Before any choice both are empty.
TEST(SystemDevicesTest, TellWhichFileOrPrinterWasChosen) {
  SystemDevices devices;
  EXPECT_EQ(devices.ChosenPrintFile(), "");
  EXPECT_EQ(devices.ChosenPrinterName(), "");
  devices.ChoosePdfFile("/tmp/年曆.pdf");
  EXPECT_EQ(devices.ChosenPrintFile(), "/tmp/年曆.pdf");
  EXPECT_EQ(devices.ChosenPrinterName(), "");
  devices.ChoosePrintQueue("Office");
  EXPECT_EQ(devices.ChosenPrintFile(), "");
  EXPECT_EQ(devices.ChosenPrinterName(), "Office");
}

// The real devices with a PDF file chosen as the printer, as the setup dialog's "print to file".
class PrintToPdfTest : public ::testing::Test {
 protected:
  // The scratch directory must exist first, because the report directory is made from its path and
  // the program is built on that.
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

  // Members are destroyed in reverse order, so the program goes before the report directory and
  // devices it was given, and the scratch directory goes last.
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

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison.
std::string FileBytesOf(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small file system filled to the last byte, mounted for the test (root only, where the
// machine lets a test mount); an older PDF of the user's in it.
class FullFileSystem {
 public:
  // A failed mount is no error here: mounted() stays false and the caller leaves this target out.
  explicit FullFileSystem(const QString& mountPoint) : path_(mountPoint.toStdString()) {
    ::mkdir(path_.c_str(), 0755);
    if (::mount("tavoli-full", path_.c_str(), "tmpfs", 0, "size=64k") != 0) return;
    mounted_ = true;
    // Written before the filling, while there is room; the temporary stream is flushed and closed
    // at the end of the statement.
    std::ofstream(path_ + "/print.pdf") << "the user's older PDF";
    std::ofstream fill(path_ + "/fill");
    // Up to 262144 bytes are tried, four times the 64k of the file system, so the loop ends at the
    // first write that fails.
    for (int i = 0; i < 256 * 1024 && fill.put('x'); ++i) {
    }
  }
  ~FullFileSystem() {
    // Detaching works even while a file in it is still open, and frees the mount point for the
    // scratch directory's removal.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string path_;
  bool mounted_ = false;
};

// A print that could not be written whole is told, naming the file and the reason, and keeps the
// older file; the next print, to another file, is whole.
TEST_F(PrintToPdfTest, APrintOntoAFullDiskIsToldAndTheNextPrintIsWhole) {
  FullFileSystem full(dir_.filePath("full"));
  QStringList targets = {"/dev/full"};
  if (full.mounted()) targets << dir_.filePath("full/print.pdf");
  TermTableWindow* window = Context().windows.termTable;
  window->show();
  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    devices_.ChoosePdfFile(target);
    Print(window);
    MessageWindow* message = Context().windows.message;
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->MessageText(), "無法列印至印表機 " + target + "：磁碟已滿");
    message->OnOk();

    const QString next = dir_.filePath("next.pdf");
    // Removed so that a good PDF from the round before cannot stand in for this one.
    QFile::remove(next);
    devices_.ChoosePdfFile(next);
    Print(window);
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(PdfTextLines(next), PrintedWords(ReadReport(Context(), "~w.tmp")));
  }
  if (full.mounted()) {
    EXPECT_EQ(FileBytesOf(dir_.filePath("full/print.pdf")), "the user's older PDF");
  } else {
    std::cout << "[ NOTE ] no file system could be mounted here; /dev/full alone stood for a full disk\n";
  }
}

// A printer is a print queue of the system, reached through its lp command, which here is a
// script that keeps what it was given and answers as told.
class PrintQueueTest : public PrintToPdfTest {
 protected:
  // The base class has just chosen a PDF file; choosing the queue replaces it.
  void SetUp() override {
    PrintToPdfTest::SetUp();
    devices_.ChoosePrintQueue("Office");
  }
  // Prints with the scratch directory as the only place programs are looked for.
  void PrintWithFakeLp(QWidget* window) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir_.path().toLocal8Bit());
    Print(window);
    qputenv("PATH", path);
  }
  // The answer is shell code run after the arguments and the job are saved, such as "exit 1" for a
  // refusal. /bin/cat needs its full path because PATH holds the scratch directory alone.
  void FakeLp(const std::string& answer) {
    const QString lp = dir_.filePath("lp");
    std::ofstream(lp.toStdString()) << "#!/bin/sh\necho \"$@\" > '" << dir_.filePath("arguments").toStdString()
                                    << "'\n/bin/cat > '" << dir_.filePath("job.pdf").toStdString() << "'\n"
                                    << answer << "\n";
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

TEST_F(PrintQueueTest, TheQueueGetsTheWholePdfAndARefusalOrAMissingLpIsTold) {
  TermTableWindow* window = Context().windows.termTable;
  window->show();
  MessageWindow* message = Context().windows.message;
  FakeLp("echo 'request id is Office-7'");
  PrintWithFakeLp(window);
  EXPECT_FALSE(message->isVisible());
  EXPECT_EQ(FileBytesOf(dir_.filePath("arguments")), "-d Office -n 1 -t Tavoli\n");
  EXPECT_EQ(PdfTextLines(dir_.filePath("job.pdf")), PrintedWords(ReadReport(Context(), "~w.tmp")));

  const struct {
    std::string lp;
    QString reason;
  } failures[] = {
      {"echo 'lp: The printer or class does not exist.' >&2\nexit 1", "lp: The printer or class does not exist."},
      {"exit 1", "列印系統不接受這份工作"},
      {"", "找不到列印程式 lp"},
  };
  for (const auto& f : failures) {
    // Without a new script the last case finds no lp at all. The other two differ in whether lp
    // wrote a reason: its own words are shown if it did, a general sentence if not.
    QFile::remove(dir_.filePath("lp"));
    if (!f.lp.empty()) FakeLp(f.lp);
    PrintWithFakeLp(window);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->MessageText(), "無法列印至印表機 Office：" + f.reason);
    message->OnOk();
  }
}

}  // namespace
}  // namespace tavoli::testing
