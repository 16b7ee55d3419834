// The 輸出 menu's calendar file: its item after the whole-year items and without a plain key, the
// file it writes from the almanac's iCalendar writer, and its failures.
#include "desktop/windows/calendar_file_export.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "almanac/icalendar.h"
#include "desktop/context/message_window.h"
#include "desktop/windows/main_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// The file's text with its DTSTAMP lines, the only ones that change between runs, taken out.
QString WithoutStamps(const QByteArray& text) {
  // The pattern takes the line end along with the stamp, so no blank line is left behind. A stamp
  // of any other shape stays in the text and would make the comparison fail.
  return QString::fromUtf8(text).remove(QRegularExpression("DTSTAMP:[0-9]{8}T[0-9]{6}Z\r\n"));
}

class CalendarFileExportTest : public DesktopFixture {
 protected:
  // An absolute path in the current directory. The tests that expect no file rely on none of this
  // name being there beforehand.
  QString CalendarFile() const { return QDir::current().filePath("1998.ics"); }
  QAction* Item() { return Context().windows.mainWindow->findChild<QAction*>("_outicalendar"); }
  QString MessageText() { return Context().windows.message->findChild<QLabel*>("messages")->text(); }
};

TEST_F(CalendarFileExportTest, TheItemComesAfterTheWholeYearItemsWithoutAPlainKey) {
  QMenu* out = Context().windows.mainWindow->findChild<QMenu*>("out");
  ASSERT_NE(out, nullptr);
  QStringList names;
  for (const QAction* item : out->actions()) names << item->objectName();
  // The whole list is compared, so an item added, dropped or moved in this menu fails here too.
  EXPECT_EQ(names, (QStringList{"_outhktime", "_printhktime", "_outicalendar"}));
  ASSERT_NE(Item(), nullptr);
  EXPECT_EQ(Item()->text(), "輸出全年日曆到 iCalendar 檔案");
  EXPECT_TRUE(Item()->shortcut().isEmpty());
}

TEST_F(CalendarFileExportTest, WritesTheCompiledYearsCalendarInUtf8) {
  TakeUpCompiledYear(Context(), 1998);
  // The test devices answer for the file dialog: this is the name it will return, and
  // calendarDialogs counts how often it was asked.
  devices_.nextCalendarFileName = CalendarFile();
  Item()->trigger();
  EXPECT_EQ(devices_.calendarDialogs, 1);
  EXPECT_FALSE(Context().windows.message->isVisible());
  QFile file(CalendarFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  // The expected text is made from the same almanac after the export, so its stamps may be a
  // second or more later. That is why both sides lose them before the comparison.
  const std::string expected = YearCalendarFileText(Context().values.almanac, CalendarFeeds{}, 0);
  EXPECT_EQ(WithoutStamps(written), WithoutStamps(QByteArray::fromStdString(expected)));
  // These two look at the raw bytes against fixed text. The comparison above takes both sides from
  // the same writer and could not notice a change in the writer itself.
  EXPECT_TRUE(written.contains("SUMMARY:閏五月初一\r\n"));
  EXPECT_TRUE(written.contains("X-WR-CALNAME:Tavoli 農曆 1998\r\n"));
}

TEST_F(CalendarFileExportTest, CancellingWritesNothing) {
  TakeUpCompiledYear(Context(), 1998);
  devices_.nextCalendarFileName = "";
  Item()->trigger();
  // One dialog shows that the item did run and that the file is absent because of the answer, not
  // because nothing happened.
  EXPECT_EQ(devices_.calendarDialogs, 1);
  EXPECT_FALSE(QFile::exists(CalendarFile()));
  EXPECT_FALSE(Context().windows.message->isVisible());
}

TEST_F(CalendarFileExportTest, AFileThatCannotBeWrittenIsReportedByName) {
  TakeUpCompiledYear(Context(), 1998);
  // The folder "missing" does not exist, so opening the file fails. The check after the trigger
  // makes sure the export did not create the folder to get round that.
  devices_.nextCalendarFileName = QDir::current().filePath("missing/1998.ics");
  Item()->trigger();
  EXPECT_FALSE(QDir::current().exists("missing"));
  EXPECT_TRUE(Context().windows.message->isVisible());
  // The message repeats the name exactly as the dialog gave it, full path included, followed by
  // the reason.
  EXPECT_EQ(MessageText(), "無法寫入檔案 " + devices_.nextCalendarFileName + ": 路徑不存在");
  EXPECT_EQ(devices_.warnings, 1);
}

TEST_F(CalendarFileExportTest, AYearTheFileCannotHoldIsRefusedBeforeTheDialog) {
  // Year 1 lies just below the range 2 to 9998 that the message names, so it tests the lower limit
  // at its edge.
  TakeUpCompiledYear(Context(), 1);
  // A usable name is set all the same: if the dialog were opened after all, a file could be
  // written and the checks below would show it.
  devices_.nextCalendarFileName = CalendarFile();
  Item()->trigger();
  EXPECT_EQ(devices_.calendarDialogs, 0);
  EXPECT_FALSE(QFile::exists(CalendarFile()));
  EXPECT_TRUE(Context().windows.message->isVisible());
  EXPECT_EQ(MessageText(), "輸入年份必須為公元2年至9998年.");
}

}  // namespace
}  // namespace tavoli::testing
