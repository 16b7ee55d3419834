// The printer text device on a QPrinter that prints into a PDF file, read back with poppler.
#include "desktop/devices/printer_text_device.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// Opens the text device on a PDF target, writes lines, closes it and checks the file that results.
// SetUp turns the configured QPrinter into a PrintTarget, which Print hands to
// OpenPrinterTextDevice with a point size. Failures can surface at opening or only at Close, so
// both outcomes are checked.
class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(Pdf());
    // Taken after the format and file name are set, since the target carries the file name on to
    // the device.
    target_ = PrintTargetOf(printer_);
  }
  QString Pdf() const { return dir_.filePath("print.pdf"); }

  void Print(const QStringList& lines, int points) {
    Outcome<std::unique_ptr<PrinterTextDevice>> device = OpenPrinterTextDevice(target_, points);
    ASSERT_TRUE(device) << device.failure().message;
    for (const QString& line : lines) (*device)->WriteLine(line);
    const Outcome<> closed = (*device)->Close();
    ASSERT_TRUE(closed) << closed.failure().message;
  }

  QTemporaryDir dir_;
  QPrinter printer_{QPrinter::HighResolution};  // as the setup dialog leaves it
  PrintTarget target_;
};

TEST_F(PdfPrinterTest, PrintsEachLineBelowThePreviousOneInTheFixedPitchFaceAtItsSize) {
  const QStringList lines{"公元 1998 年 (戊寅年)", "", "  十二月小 初一日:30/12/1997 星期二",
                          "小除夕   27/ 1/1998"};
  // Both sizes print to the same file, so the second round also shows that a new print replaces
  // the old one instead of adding to it.
  for (int points : {14, 5}) {
    Print(lines, points);
    EXPECT_EQ(PdfTextLines(Pdf()), PrintedWords(lines)) << points;
    EXPECT_NEAR(PrintedPointsOfWord(Pdf(), "1998"), points, 0.1);
    EXPECT_TRUE(PdfFonts(Pdf()).contains("UMingTW")) << PdfFonts(Pdf()).toStdString();
  }
}

TEST_F(PdfPrinterTest, ANewPageWhenTheNextLineWouldNotFit) {
  // An A4 page holds 40 lines of 14 points in this face.
  QStringList lines;
  for (int i = 1; i <= 120; ++i) lines << QString("line %1").arg(i);
  // 120 lines at 40 a page fill exactly three pages, so a break made one line early, or an empty
  // page added after the last full one, would change the count.
  Print(lines, 14);
  EXPECT_EQ(PdfPages(Pdf()), 3);
  EXPECT_EQ(PdfTextLines(Pdf()), lines);
}

TEST_F(PdfPrinterTest, AFileThatCannotBeWrittenIsAFailureNamingItAndItsReason) {
  const struct {
    QString pdf;
    QString reason;
    bool atOpen;  // known before anything is drawn
  } cases[] = {
      {dir_.filePath("missing/print.pdf"), "路徑不存在", true},
      {"/dev/full", "磁碟已滿", false},  // a device whose every write finds the disk full
  };
  for (const auto& c : cases) {
    target_.file = c.pdf;
    Outcome<std::unique_ptr<PrinterTextDevice>> device = OpenPrinterTextDevice(target_, 12);
    EXPECT_EQ(!device, c.atOpen) << c.pdf.toStdString();
    // A failure at opening is kept as the result; otherwise the outcome of Close takes its place,
    // so both cases end in the same check of the message.
    Outcome<> printed = device ? Outcome<>() : device.failure();
    if (device) {
      (*device)->WriteLine("公元 1998 年");
      printed = (*device)->Close();
    }
    ASSERT_FALSE(printed) << c.pdf.toStdString();
    EXPECT_EQ(QString::fromStdString(printed.failure().message), "無法列印至印表機 " + c.pdf + "：" + c.reason);
  }
  // The refused print must not have created the missing folder or the file in it.
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("missing/print.pdf")));
}

}  // namespace
}  // namespace tavoli::testing
