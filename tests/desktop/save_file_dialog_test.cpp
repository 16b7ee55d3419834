// The export's save dialog: in Traditional Chinese whatever the locale, and staying open with a
// message for a name it would misread or that cannot be a file.
#include "desktop/devices/save_file_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>

#include "desktop/devices/system_devices.h"

#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// Runs the check alone, without a dialog. Length counts in bytes, not characters: 85 signs of
// three UTF-8 bytes make 255 and the ending brings them to 259, though the name has only 89
// characters.
TEST(CheckSaveName, ADoubleQuoteANameTooLongAndAMissingFolderAreRefused) {
  QTemporaryDir dir;
  // 252 letters and the four characters of the ending make 256 bytes, one more than the 255 that
  // common file systems allow in a name.
  const QString longName = QString(252, 'a') + ".txt";
  const struct {
    QString typed;
    QString refusal;
  } cases[] = {
      {"year.txt", ""},
      {"一九九八.txt", ""},
      {"my \"year\".txt", "檔名不可含有雙引號：my \"year\".txt"},
      {"\"a.txt\" \"b.txt\"", "檔名不可含有雙引號：\"a.txt\" \"b.txt\""},
      {longName, "檔名太長：" + longName},
      {QString(85, QChar(0x5E74)) + ".txt", "檔名太長：" + QString(85, QChar(0x5E74)) + ".txt"},  // 255 bytes and more
      {"missing/year.txt", "資料夾不存在：" + dir.filePath("missing")},
  };
  for (const auto& c : cases) {
    const Outcome<> checked = CheckSaveName(c.typed, dir.filePath(c.typed));
    // A name that passes is turned into an empty text, so one comparison covers both outcomes.
    EXPECT_EQ(checked ? QString() : QString::fromStdString(checked.failure().message), c.refusal) << c.typed.toStdString();
  }
}

TEST(SaveTextFileDialogTest, SpeaksChineseAndStaysOpenWithAMessageForANameWithAQuote) {
  // Loaded before the dialog is built, so that its buttons find their Chinese texts.
  ASSERT_TRUE(LoadQtChineseTranslations());
  QTemporaryDir dir;
  SaveTextFileDialog dialog(nullptr, "輸出全年資料到檔案", "Text Files (*.txt)", "txt");
  dialog.setDirectory(dir.path());
  dialog.show();
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QStringList texts;
  for (QAbstractButton* button : buttons->buttons()) texts << button->text();
  EXPECT_TRUE(texts.join('|').contains("儲存")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.join('|').contains("取消")) << texts.join('|').toStdString();

  // Qt gives this object name to the name field of its own file dialog; a native dialog would have
  // no such child.
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  QString told;
  // Must be in place before accept(), which shows the message box modally and goes on only once
  // the box is closed.
  WhenModalShown([&told](QWidget* shown) {
    if (auto* box = qobject_cast<QMessageBox*>(shown)) {
      told = box->text();
      box->accept();
    }
  });
  name->setText("my \"year\".txt");
  dialog.accept();
  EXPECT_EQ(told, "檔名不可含有雙引號：my \"year\".txt");
  EXPECT_TRUE(dialog.isVisible());
  // A rejected dialog gives 0 as well, so it takes the visibility check above to show that the
  // dialog is still open.
  EXPECT_EQ(dialog.result(), 0);

  // A name too long for the file system is told in a box that stays within the screen.
  const QString longName = QString(300, 'a') + ".txt";
  int boxWidth = 0;
  int textWidth = 0;
  int labelWidth = 0;
  WhenModalShown([&](QWidget* shown) {
    if (auto* box = qobject_cast<QMessageBox*>(shown)) {
      told = box->text();
      boxWidth = box->width();
      if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
        labelWidth = label->width();
        // Measures the text as wrapped to the label's width, with ample height. A stretch that
        // cannot be broken comes out wider than the label, which is how a cut-off name would show.
        textWidth = label->fontMetrics().boundingRect(QRect(0, 0, labelWidth, 1 << 20), Qt::TextWordWrap, told).width();
      }
      box->accept();
    }
  });
  name->setText(longName);
  dialog.accept();
  EXPECT_TRUE(told.startsWith("檔名太長：aaa")) << told.toStdString();
  EXPECT_TRUE(told.endsWith("aa.txt")) << told.toStdString();
  // Without this, a label that was not found would leave both widths at 0 and the next check would
  // pass.
  EXPECT_GT(labelWidth, 0);
  EXPECT_LE(textWidth, labelWidth);
  EXPECT_LE(boxWidth, dialog.screen()->availableGeometry().width());
  EXPECT_EQ(dialog.result(), 0);

  name->setText("year.txt");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.filePath("year.txt")});
}

// Qt's dialogs would write the user's settings file when they close; the program keeps nothing.
// Their filters and columns speak Chinese too.
TEST(SaveTextFileDialogTest, WritesNoSettingsFileAndNamesItsFiltersAndFoldersInChinese) {
  if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) GTEST_SKIP() << "run by ctest, which gives a settings directory of its own";
  ASSERT_TRUE(LoadQtChineseTranslations());
  const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf";
  // Removed first, so that a file found at the end must have been written while the two dialogs
  // below were used.
  QFile::remove(settings);
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("資料夾"));
  SystemDevices devices;
  QString filter;
  QString folderType;
  WhenModalShown([&](QWidget* shown) {
    auto* dialog = qobject_cast<QFileDialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    filter = dialog->selectedNameFilter();
    dialog->setDirectory(dir.path());
    QTest::qWait(200);  // the folder is read in the background
    if (auto* view = dialog->findChild<QTreeView*>("treeView")) {
      // Column 2 of Qt's file system model holds the type, and row 0 is the one folder made above.
      const QModelIndex folder = view->model()->index(0, 2, view->rootIndex());
      folderType = folder.data().toString();
    }
    dialog->reject();
  });
  EXPECT_EQ(devices.AskSaveFileName(nullptr), "");
  EXPECT_EQ(filter, "文字檔 (*.txt)");
  EXPECT_EQ(folderType, "資料夾");
  WhenModalShown([&](QWidget* shown) {
    filter = qobject_cast<QFileDialog*>(shown)->selectedNameFilter();
    static_cast<QDialog*>(shown)->reject();
  });
  devices.AskCalendarFileName(nullptr);
  EXPECT_EQ(filter, "iCalendar 檔案 (*.ics)");
  EXPECT_FALSE(QFile::exists(settings));
}

}  // namespace
}  // namespace tavoli::testing
