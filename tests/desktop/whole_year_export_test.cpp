// The whole-year export to a file and to the printer, from the windows' texts, read back.
#include "desktop/windows/whole_year_export.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <csignal>

#include "almanac/whole_year_sections.h"
#include "desktop/context/message_window.h"
#include "desktop/devices/system_devices.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/print_command.h"
#include "desktop/program/desktop_program.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/windows/main_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"
#include "tests/support/file_bytes.h"

namespace tavoli::testing {
namespace {

// A missing file is reported with its path, but the test goes on to the read. The qualified call
// reaches the helper of the enclosing namespace; unqualified, this function of the same name would
// hide it.
QByteArray FileBytes(const QString& path) {
  EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  return QByteArray::fromStdString(testing::FileBytes(path.toStdString()));
}

// The lines the export takes from the report files behind the windows, in order.
struct ExpectedSections {
  // months holds the twelve calendars joined into one list, 25 lines for each month, January
  // first.
  QStringList monthList, phase, term, months, holidays;
};

// The export and the expectation meet only through files: Export() reads the written file back
// from disk, while Expected() reads the report files as they stand when it is called. The tests
// therefore call Expected() after the export.
class WholeYearExportTest : public DesktopFixture {
 protected:
  QString ExportFile() const { return QDir::current().filePath("year.txt"); }

  QStringList Export() {
    // This name is the answer the save dialog will give, so it must be set before the export asks
    // for it.
    devices_.nextSaveFileName = ExportFile();
    ExportWholeYearToFile(Context());
    return ReadBig5Lines(ExportFile().toStdString());
  }

  ExpectedSections Expected() {
    ExpectedSections e;
    e.monthList = ReadReport(Context(), "~c.tmp");
    // The export takes just the first 25 lines of this report, so later lines must not be
    // expected.
    e.phase = FirstLinesOf(ReadReport(Context(), "~p.tmp"), 25);
    e.term = FirstLinesOf(ReadReport(Context(), "~w.tmp"), 25);
    for (int m = 1; m <= 12; ++m)
      e.months += FirstLinesOf(ReadReport(Context(), "~m" + std::to_string(m) + ".tmp"), 25);
    // The holiday report is taken uncut, because its length is not fixed as the tables' is.
    e.holidays = ReadReport(Context(), "~h.tmp");
    return e;
  }

  QStringList Heading(WholeYearVariant variant) {
    return ToQStringList(WholeYearHeading(Context().values.almanac, variant));
  }

  // Checks the lines after the heading section by section.
  void ExpectSections(const QStringList& lines, const ExpectedSections& e, bool withHolidays) {
    qsizetype at = 2;
    auto take = [&](qsizetype count) {
      const QStringList part = lines.mid(at, count);
      // The position moves by the full count even when mid() found fewer lines, so a text that is
      // too short also fails the size check at the end.
      at += count;
      return part;
    };
    EXPECT_EQ(take(1), QStringList{""});
    EXPECT_EQ(take(e.monthList.size()), e.monthList) << "month list";
    EXPECT_EQ(take(1), QStringList{""});
    EXPECT_EQ(take(25), e.phase) << "phase table";
    EXPECT_EQ(take(1), QStringList{""});
    EXPECT_EQ(take(25), e.term) << "term table";
    EXPECT_EQ(take(1), QStringList{""});
    EXPECT_EQ(take(12 * 25), e.months) << "month calendars";
    // No blank line is taken here: the holidays follow December's last line directly.
    if (withHolidays) {
      EXPECT_EQ(take(e.holidays.size()), e.holidays) << "holidays";
    }
    EXPECT_EQ(at, lines.size()) << "nothing after the last section";
  }
};

TEST_F(WholeYearExportTest, The1998FileHoldsTheWindowsTextsInOrder) {
  TakeUpCompiledYear(Context(), 1998);
  const QStringList lines = Export();
  // Fatal, since lines[0] below needs a line to be there.
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.mid(0, 2), Heading(WholeYearVariant::File));
  // A literal check beside the computed one, so that an error shared by the export and
  // WholeYearHeading still shows. The file has full-width brackets here, the printer's heading has
  // half-width ones.
  EXPECT_EQ(lines[0], "公元 1998 年（平年）共有 365 天.");
  const ExpectedSections expected = Expected();
  // Pins the end of the holiday report, so the export is not merely compared with a report that
  // stops early.
  ASSERT_TRUE(expected.holidays.last().startsWith("小除夕"));
  ExpectSections(lines, expected, true);
  // The export's month list is the one the main window shows.
  EXPECT_EQ(Context().windows.mainWindow->MonthListLines(), expected.monthList);

  const QByteArray bytes = FileBytes(ExportFile());
  // As many CR LF pairs as LF bytes means no bare LF; as many as there are lines means the last
  // line is ended too.
  EXPECT_EQ(bytes.count("\r\n"), lines.size());
  EXPECT_EQ(bytes.count('\n'), lines.size());
  EXPECT_FALSE(Context().windows.message->isVisible());
}

TEST_F(WholeYearExportTest, TheGregorianMonthWindowHoldsDecemberUntilItIsActivatedAgain) {
  TakeUpCompiledYear(Context(), 1998);
  GregorianMonthWindow* window = Context().windows.gregorianMonth;
  window->show();
  window->activateWindow();
  // Activation arrives through the event loop, so the test must wait for it before exporting.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Export();
  // December is the last calendar exported, and the window still holds it although it showed
  // another month before.
  EXPECT_EQ(window->Lines(), ReadReport(Context(), "~m12.tmp"));
  // Another window has to become active first; activating the window that is already active would
  // bring no new activation and so no refresh to January.
  Context().windows.phaseTable->show();
  Context().windows.phaseTable->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Context().windows.phaseTable));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Lines(), ReadReport(Context(), "~m1.tmp"));
}

TEST_F(WholeYearExportTest, AYearBefore1843HasNoHolidays) {
  TakeUpCompiledYear(Context(), 1842);
  const QStringList lines = Export();
  EXPECT_EQ(lines.mid(0, 2), Heading(WholeYearVariant::File));
  // Without holidays the size check in ExpectSections proves that the text ends with December's
  // calendar.
  ExpectSections(lines, Expected(), false);
}

TEST_F(WholeYearExportTest, ACancelledSaveDialogWritesNothing) {
  TakeUpCompiledYear(Context(), 1998);
  // An empty name is what a cancelled save dialog returns.
  devices_.nextSaveFileName = "";
  ExportWholeYearToFile(Context());
  // Shows that the dialog was really asked; otherwise the absence of the file would prove little.
  EXPECT_EQ(devices_.saveDialogs, 1);
  EXPECT_FALSE(QFile::exists(ExportFile()));
  EXPECT_FALSE(Context().windows.message->isVisible());
}

TEST_F(WholeYearExportTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryOne) {
  TakeUpCompiledYear(Context(), 1998);
  const QByteArray old = "the old file\r\n";
  {
    // The inner scope closes the file, which puts the old bytes on disk before the export starts.
    QFile file(ExportFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  // Files may grow to 4 KiB only: the export, some 30 KiB, fails part way with EFBIG.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Copying the old limits keeps the hard limit as it was, so the soft one can be raised again
  // without privileges.
  rlimit small = before;
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
  // export can handle, so this must come before the limit is lowered.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  devices_.nextSaveFileName = ExportFile();
  ExportWholeYearToFile(Context());
  ::setrlimit(RLIMIT_FSIZE, &before);
  // The handler comes back only after the limit is lifted, so no write can meet the small limit
  // with the default action in force.
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(FileBytes(ExportFile()), old);
  // The wildcard and the Hidden flag also list a leftover whose name merely begins with year.txt.
  EXPECT_EQ(QDir::current().entryList({"year.txt*"}, QDir::Files | QDir::Hidden), QStringList{"year.txt"});
  EXPECT_TRUE(Context().windows.message->isVisible());
  EXPECT_EQ(devices_.warnings, 1);
  auto* message = Context().windows.message->findChild<QLabel*>("messages");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text().contains(ExportFile())) << message->text().toStdString();
}

TEST_F(WholeYearExportTest, AFileInADirectoryThatIsNotThereIsReported) {
  TakeUpCompiledYear(Context(), 1998);
  devices_.nextSaveFileName = QDir::current().filePath("missing/year.txt");
  ExportWholeYearToFile(Context());
  // The export reports the error and does not create the directory.
  EXPECT_FALSE(QDir::current().exists("missing"));
  EXPECT_TRUE(Context().windows.message->isVisible());
  EXPECT_EQ(devices_.warnings, 1);
}

TEST_F(WholeYearExportTest, ThePrinterGetsThePrinterHeadingAndTheSameSectionsAtTheFieldsSize) {
  TakeUpCompiledYear(Context(), 1998);
  // Set up before printing, because the modal dialog holds PrintWholeYear until a button is
  // clicked.
  WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "OKBtn"); });
  PrintWholeYear(Context());
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  const QStringList printed = devices_.printedJobs[0];
  EXPECT_EQ(printed.mid(0, 2), Heading(WholeYearVariant::Printer));
  EXPECT_EQ(printed[0], "公元 1998 年 (平年) 共有 365 天.");
  ExpectSections(printed, Expected(), true);
  // One entry for the one job, equal to the number in the main window's size field.
  EXPECT_EQ(devices_.printedFontPoints,
            std::vector<int>{TextToInt(Context().windows.mainWindow->PrinterFontSizeText().toStdString())});
  // The OK of this job does not stay set after it.
  EXPECT_FALSE(Context().windows.printConfirm->PrintConfirmed());
}

TEST_F(WholeYearExportTest, ACancelledConfirmationPrintsNothing) {
  TakeUpCompiledYear(Context(), 1998);
  WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "CancelBtn"); });
  PrintWholeYear(Context());
  EXPECT_TRUE(devices_.printedJobs.empty());
  EXPECT_TRUE(devices_.printedFontPoints.empty());
}

TEST(WholeYearPrintToPdfTest, TheWholeYearReadsBackFromThePdf) {
  // Declared first and so destroyed last: the program and its report directory are gone before the
  // folder is removed.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SystemDevices devices;
  PrivateReportDirectory reportDirectory(dir.path().toStdString());
  DesktopProgram program(devices, reportDirectory);
  DesktopContext& context = program.Context();
  TakeUpCompiledYear(context, 1998);
  const QString pdf = dir.filePath("year.pdf");
  devices.ChoosePdfFile(pdf);
  WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "OKBtn"); });
  PrintWholeYear(context);

  WholeYearSections sections;
  // The reports are handed over whole, with no cut to 25 lines as in Expected().
  sections.monthList = ToTextLines(ReadReport(context, "~c.tmp"));
  sections.phaseTable = ToTextLines(ReadReport(context, "~p.tmp"));
  sections.termTable = ToTextLines(ReadReport(context, "~w.tmp"));
  for (int m = 1; m <= 12; ++m)
    sections.gregorianMonths[m - 1] = ToTextLines(ReadReport(context, "~m" + std::to_string(m) + ".tmp"));
  sections.holidays = ToTextLines(ReadReport(context, "~h.tmp"));
  const QStringList expected =
      ToQStringList(WholeYearTextFrom(context.values.almanac, WholeYearVariant::Printer, sections));
  EXPECT_EQ(PdfTextLines(pdf), PrintedWords(expected));
  EXPECT_GT(PdfPages(pdf), 1);  // some 400 lines do not fit on one page
  // The size field is left untouched here, so the text is printed at 9 points.
  EXPECT_NEAR(PrintedPointsOfWord(pdf, "1998"), 9, 0.1);
}

// The pages of a PDF as pdftotext reads them, each as its non-empty lines in Words.
std::vector<QStringList> PdfPagesText(const QString& pdf) {
  std::vector<QStringList> pages;
  // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
  // page, which is dropped below.
  for (const QString& page : PopplerOutput("pdftotext", {"-layout"}, pdf).split('\f')) {
    QStringList lines;
    for (const QString& line : page.split('\n')) {
      if (!Words(line).isEmpty()) lines << Words(line);
    }
    if (!lines.isEmpty()) pages.push_back(lines);
  }
  return pages;
}

// No month calendar is split between two pages, at the default size and at larger ones.
TEST(WholeYearPrintToPdfTest, EachMonthCalendarIsWhollyOnOnePage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SystemDevices devices;
  PrivateReportDirectory reportDirectory(dir.path().toStdString());
  DesktopProgram program(devices, reportDirectory);
  DesktopContext& context = program.Context();
  TakeUpCompiledYear(context, 1998);
  auto* size = context.windows.mainWindow->findChild<QLineEdit*>("ft");
  ASSERT_NE(size, nullptr);
  // A larger size puts fewer lines on a page, so the page breaks fall at other places in the text.
  for (const char* points : {"9", "12", "15"}) {
    SCOPED_TRACE(points);
    size->setText(points);
    const QString pdf = dir.filePath(QString("year-%1.pdf").arg(points));
    devices.ChoosePdfFile(pdf);
    WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "OKBtn"); });
    PrintWholeYear(context);
    const std::vector<QStringList> pages = PdfPagesText(pdf);
    ASSERT_GT(pages.size(), 2u);
    for (int m = 1; m <= 12; ++m) {
      const QStringList month = PrintedWords(ReadReport(context, "~m" + std::to_string(m) + ".tmp"));
      ASSERT_FALSE(month.isEmpty());
      bool whole = false;
      for (const QStringList& page : pages) {
        // A month's first line may also occur elsewhere on a page, so each occurrence is tried
        // until one matches. A calendar cut off by the page end gives a shorter mid(), which is
        // unequal.
        for (qsizetype at = page.indexOf(month.first()); at >= 0 && !whole; at = page.indexOf(month.first(), at + 1)) {
          whole = page.mid(at, month.size()) == month;
        }
      }
      EXPECT_TRUE(whole) << "month " << m << " is split between pages";
    }
  }
}

}  // namespace
}  // namespace tavoli::testing
