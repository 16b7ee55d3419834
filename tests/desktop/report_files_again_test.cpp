// Report files a cleaner of the temporary directory took away while the program ran are written
// again as soon as a window needs one: the month windows and both whole-year outputs go on.
#include <QFile>
#include <QPushButton>
#include <filesystem>

#include "almanac/report_files.h"
#include "desktop/windows/whole_year_export.h"
#include "desktop_year.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

class ReportFilesAgainTest : public YearFixture {
 protected:
  void SetUp() override {
    YearFixture::SetUp();
    StartWithYear(1998);
  }
  void ExpectNoMessage() {
    EXPECT_FALSE(Context().windows.message->isVisible()) << Context().windows.message->MessageText().toStdString();
  }
};

TEST_F(ReportFilesAgainTest, TheMonthWindowsAndTheWholeYearGoOnAfterTheDirectoryWasRemoved) {
  // Kept before anything is taken away: ReportDirectory() is asked anew at each use, while the
  // check after the loop needs the first path.
  const std::string removed = ReportDirectory();
  const struct {
    const char* what;
    // A function and not a fixed path, so the directory is looked up at the moment of the call and
    // a replaced one is found too.
    std::function<void()> takeAway;
  } cleaners[] = {
      {"the whole directory", [&] { std::filesystem::remove_all(ReportDirectory()); }},
      {"one month file", [&] { std::filesystem::remove(ReportDirectory() + GregorianMonthFileName(1)); }},
      {"one lunar month file", [&] { std::filesystem::remove(ReportDirectory() + LunarMonthFileName(1)); }},
  };
  for (const auto& cleaner : cleaners) {
    SCOPED_TRACE(cleaner.what);
    cleaner.takeAway();
    Context().windows.mainWindow->OnGregorianMonth();
    ExpectNoMessage();
    EXPECT_EQ(Context().windows.gregorianMonth->Lines(), ReadReport(Context(), GregorianMonthFileName(1)));
    // Two empty lists would also be equal, so the month's name shows that there is real text.
    EXPECT_TRUE(Context().windows.gregorianMonth->Lines().join("").contains("一月"));
    // Taken away a second time, because the Gregorian window may have had the files written again
    // and the lunar window would then prove nothing.
    cleaner.takeAway();
    Context().windows.mainWindow->OnLunarMonth();
    ExpectNoMessage();
    EXPECT_EQ(Context().windows.lunarMonth->Lines(), ReadReport(Context(), LunarMonthFileName(1)));
    Context().windows.gregorianMonth->hide();
    Context().windows.lunarMonth->hide();
  }
  // The first pass removed this directory. The file of month 2 would be back here if the files had
  // been written again under the old path.
  EXPECT_FALSE(std::filesystem::exists(removed + GregorianMonthFileName(2))) << "no files made by the old name";

  std::filesystem::remove_all(ReportDirectory());
  const QString exported = QDir::current().filePath("year.txt");
  devices_.nextSaveFileName = exported;
  ExportWholeYearToFile(Context());
  ExpectNoMessage();
  EXPECT_TRUE(QFile::exists(exported));
  EXPECT_TRUE(ReadBig5Lines(exported.toStdString()).join("").contains("十二月"));

  std::filesystem::remove_all(ReportDirectory());
  // Set up before the call, because the dialog is modal and holds PrintWholeYear() until its
  // button is pressed.
  WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "OKBtn"); });
  PrintWholeYear(Context());
  ExpectNoMessage();
  ASSERT_EQ(devices_.printedJobs.size(), 1u);
  EXPECT_GT(devices_.printedJobs[0].size(), 300);
}

}  // namespace
}  // namespace tavoli::testing
