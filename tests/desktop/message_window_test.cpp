#include <cerrno>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <vector>

#include "almanac/text_file.h"
#include "almanac/year_summary.h"
#include "desktop/look/busy_cursor.h"
#include "desktop_year.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

using MessageWindowTest = YearFixture;

TEST_F(MessageWindowTest, ASecondRefusalReplacesTheTextAndOkHidesIt) {
  MessageWindow* wrong = Context().windows.message;
  EXPECT_EQ(wrong->windowTitle(), "錯誤");
  EXPECT_EQ(wrong->size(), QSize(317, 83));
  EXPECT_TRUE(wrong->windowFlags() & Qt::WindowStaysOnTopHint);
  Refuse(Context(), "此農曆日期並不存在!");
  EXPECT_TRUE(wrong->isVisible());
  EXPECT_EQ(In<QLabel>(wrong, "messages")->text(), "此農曆日期並不存在!");
  Refuse(Context(), "此干支組合並不合法!", false);
  EXPECT_EQ(wrong->MessageText(), "此干支組合並不合法!");
  // Two refusals count as one warning: the second passes false as its last argument, and the count
  // stays at 1.
  EXPECT_EQ(devices_.warnings, 1);
  QTest::mouseClick(In<QPushButton>(wrong, "Button1"), Qt::LeftButton);
  EXPECT_FALSE(wrong->isVisible());
}

TEST_F(MessageWindowTest, TheMessageBringsTheNormalCursorBack) {
  ShowHourglass();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  Refuse(Context(), "輸入年份必須為公元-103年至4000年.");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The message is still open from the refusal above, so here it is the click on its button that
  // takes the hourglass away.
  ShowHourglass();
  QTest::mouseClick(In<QPushButton>(Context().windows.message, "Button1"), Qt::LeftButton);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// However long, every line of the message shows, within the screen; a path with no place to break
// keeps its start, its end and the reason after it; a short message keeps the window's own size.
TEST_F(MessageWindowTest, TheWindowGrowsWithinTheScreenUntilTheWholeMessageShows) {
  MessageWindow* wrong = Context().windows.message;
  auto* label = In<QLabel>(wrong, "messages");
  auto* ok = In<QPushButton>(wrong, "Button1");
  const QString deep = "/tmp/" + QString("深層資料夾/另一層/").repeated(3) + QString("長檔名").repeated(8) + ".txt";
  const QString latin = "/tmp/" + QString(300, 'a') + ".txt";
  const struct {
    QString text;
    bool elided;
  } messages[] = {
      {"無法寫入檔案 " + deep + ": 沒有寫入的權限", false},
      {"無法寫入檔案 " + latin + ": 沒有寫入的權限", true},
      {QString("此農曆日期並不存在! ").repeated(40), false},
  };
  const QRect screen = wrong->screen()->availableGeometry();
  for (const auto& m : messages) {
    SCOPED_TRACE(m.text.toStdString());
    Refuse(Context(), m.text);
    EXPECT_EQ(wrong->MessageText(), m.text);
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_TRUE(wrong->rect().contains(label->geometry()));
    EXPECT_TRUE(wrong->rect().contains(ok->geometry()));
    EXPECT_GE(ok->y(), label->geometry().bottom());
    EXPECT_TRUE(screen.contains(wrong->geometry())) << wrong->width() << " x " << wrong->height();
    EXPECT_TRUE(label->text().trimmed().endsWith(m.text.trimmed().right(8))) << label->text().toStdString();
    EXPECT_EQ(label->text().contains("…"), m.elided) << label->text().toStdString();
    if (m.elided) {
      EXPECT_TRUE(label->text().contains("/tmp/aaa"));
    }
  }
  Refuse(Context(), "此干支組合並不合法!");
  EXPECT_EQ(wrong->size(), QSize(317, 83));
  EXPECT_EQ(label->geometry(), QRect(21, 8, 274, 38));
  EXPECT_EQ(ok->geometry(), QRect(121, 52, 75, 25));
}

// A report file that cannot be written is told with its name and reason; the year is taken up all
// the same, and once the directory is back the next year works again.
TEST_F(MessageWindowTest, AReportFileThatCannotBeWrittenIsToldAndTheProgramGoesOn) {
  // A directory in the way of the first file.
  std::filesystem::create_directory(ReportDirectory() + "~c.tmp");
  StartWithYear(1998);
  MessageWindow* wrong = Context().windows.message;
  EXPECT_TRUE(wrong->isVisible());
  EXPECT_EQ(wrong->MessageText().toStdString(),
            "無法寫入檔案 " + ReportDirectory() + "~c.tmp: " + SystemErrorText(EISDIR));
  EXPECT_EQ(devices_.warnings, 1);
  EXPECT_TRUE(Context().windows.mainWindow->isVisible());
  EXPECT_EQ(InMain<QLabel>("syear")->text(), "公元 1998 年");
  EXPECT_EQ(Context().windows.mainWindow->MonthListLines(), QStringList{""});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(Context().windows.wait->isVisible());

  std::filesystem::remove(ReportDirectory() + "~c.tmp");
  wrong->OnOk();
  Context().windows.mainWindow->OnNextYear();
  EXPECT_FALSE(wrong->isVisible());
  EXPECT_EQ(Context().windows.mainWindow->MonthListLines(), ToQStringList(MonthListReport(Context().values.almanac)));
}

// Stepping into a year whose report files cannot be written: the tables of the year before are
// emptied, not left showing it, and taken up again with the next year that can be written.
TEST_F(MessageWindowTest, AYearWhoseReportFilesCannotBeWrittenLeavesNoTableOfTheYearBefore) {
  StartWithYear(1998);
  const WindowSet& w = Context().windows;
  const std::vector<ReportWindow*> tables{w.termTable, w.phaseTable, w.holidays};
  for (const ReportWindow* table : tables) ASSERT_GT(table->Lines().join("").size(), 0);

  // A directory in place of the month list's file, which the step cannot delete.
  std::filesystem::remove(ReportDirectory() + "~c.tmp");
  std::filesystem::create_directory(ReportDirectory() + "~c.tmp");
  w.mainWindow->OnNextYear();
  EXPECT_TRUE(w.message->isVisible());
  EXPECT_EQ(InMain<QLabel>("syear")->text(), "公元 1999 年");
  for (const ReportWindow* table : tables) EXPECT_EQ(table->Lines().join(""), "") << table->objectName().toStdString();

  std::filesystem::remove(ReportDirectory() + "~c.tmp");
  w.message->OnOk();
  w.mainWindow->OnNextYear();
  EXPECT_EQ(w.termTable->Lines(), ReadReport(Context(), TermTableFileName));
  EXPECT_EQ(w.holidays->Lines(), ReadReport(Context(), HolidayFileName));
}

TEST_F(MessageWindowTest, AReportDirectoryThatCannotBeMadeAgainIsToldInItsOwnWords) {
  StartWithYear(1998);
  // The directory and the folder it was made in both taken away: it cannot be made anew.
  const std::filesystem::path parent = std::filesystem::path(ReportDirectory()).parent_path().parent_path();
  ASSERT_NE(parent, std::filesystem::temp_directory_path());
  std::filesystem::remove_all(parent);
  Context().windows.mainWindow->OnNextYear();
  ASSERT_TRUE(Context().windows.message->isVisible());
  const std::string shown = Context().windows.message->MessageText().toStdString();
  EXPECT_EQ(shown.rfind("無法建立報表目錄 " + parent.string() + "/tavoliw-", 0), 0u) << shown;
}

}  // namespace
}  // namespace tavoli::testing
