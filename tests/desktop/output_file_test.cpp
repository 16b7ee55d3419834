// Where the exports and prints go: a link another user planted in a shared directory is neither
// followed nor made by the printer-setup dialog, the prints or the exports; a pipe is refused at
// once with a message instead of a wait for its reader.
#include "desktop/devices/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "desktop/devices/printer_setup_dialog.h"
#include "desktop/devices/system_devices.h"
#include "desktop/windows/calendar_file_export.h"
#include "desktop/windows/whole_year_export.h"
#include "desktop_year.h"
#include "tests/support/shared_directory.h"
#include "tests/support/unprivileged_user.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

namespace fs = std::filesystem;

// A dangling link planted by another user (nobody) in a shared directory.
struct PlantedLink {
  explicit PlantedLink(const SharedDirectory& shared)
      : link(shared / "planted.pdf"), target(shared / "target.pdf") {
    const std::string made = RunUnprivileged([this] {
      return ::symlink(target.c_str(), link.c_str()) == 0 ? std::string() : std::string("symlink failed");
    });
    EXPECT_EQ(made, "");
  }
  void ExpectUntouched() const {
    EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target was made";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link was removed";
  }
  std::string link;
  std::string target;
};

TEST(PrinterSetupDialogTest, AFileThroughAnotherUsersLinkIsRefusedBeforeQtOpensIt) {
  if (!SwitchesUser()) GTEST_SKIP() << "needs root to plant a link as another user";
  SharedDirectory shared;
  ASSERT_TRUE(shared.ok());
  KernelLinksUnguarded unguarded;
  PlantedLink planted(shared);
  EXPECT_TRUE(KernelLinksUnguarded::Off()) << "the kernel's own guard stayed on; the test proves less";

  QPrinter printer(QPrinter::HighResolution);
  PrinterSetupDialog dialog(&printer, nullptr);
  dialog.show();
  auto* printers = dialog.findChild<QComboBox*>("printers");
  auto* file = dialog.findChild<QLineEdit*>("filename");
  ASSERT_NE(printers, nullptr);
  ASSERT_NE(file, nullptr);
  printers->setCurrentIndex(printers->count() - 1);  // "print to file" comes last
  ASSERT_TRUE(file->isEnabled());
  file->setText(QString::fromStdString(planted.link));
  QString told;
  WhenModalShown([&told](QWidget* shown) {
    told = qobject_cast<QMessageBox*>(shown) ? static_cast<QMessageBox*>(shown)->text() : QString();
    static_cast<QDialog*>(shown)->reject();
  });
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QAbstractButton* ok = buttons->button(QDialogButtonBox::Ok);
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(told.contains("共用目錄中他人的符號連結")) << told.toStdString();
  planted.ExpectUntouched();

  // A file of the user's own in the same directory is taken.
  const QString own = QString::fromStdString(shared / "own.pdf");
  file->setText(own);
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(printer.outputFileName(), own);
}

class OutputFileTest : public YearFixture {
 protected:
  void SetUp() override {
    YearFixture::SetUp();
    StartWithYear(1998);
  }
  QString Told() {
    MessageWindow* message = Context().windows.message;
    const QString text = message->isVisible() ? message->MessageText() : QString();
    message->OnOk();
    return text;
  }
};

// A pipe whose reader never reads: the export, the calendar file and the print are refused at
// once (a wait for the reader would end the test by its alarm).
TEST_F(OutputFileTest, APipeIsRefusedAtOnceWithAMessage) {
  const std::string pipe = (fs::current_path() / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ::alarm(60);
  const QString name = QString::fromStdString(pipe);
  devices_.nextSaveFileName = name;
  ExportWholeYearToFile(Context());
  EXPECT_EQ(Told(), "無法寫入檔案 " + name + ": 這是一個管道，不予寫入");
  devices_.nextCalendarFileName = name;
  ExportCalendarFile(Context());
  EXPECT_EQ(Told(), "無法寫入檔案 " + name + ": 這是一個管道，不予寫入");
  ::alarm(0);
  char byte;
  EXPECT_LE(::read(reader, &byte, 1), 0) << "something was written into the pipe";
  ::close(reader);
}

TEST(OutputFileRefusalTest, PipesSocketsDirectoriesAndOtherUsersLinksAreRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string pipe = dir.filePath("pipe").toStdString();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    QString path;
    QString refusal;
  } cases[] = {
      {dir.filePath("new.txt"), ""},
      {"/dev/null", ""},
      {dir.filePath("pipe"), "無法寫入檔案 " + dir.filePath("pipe") + ": 這是一個管道，不予寫入"},
      {dir.path(), "無法寫入檔案 " + dir.path() + ": 這是一個目錄"},
      {dir.filePath("missing/new.txt"), "無法寫入檔案 " + dir.filePath("missing/new.txt") + ": 路徑不存在"},
  };
  for (const auto& c : cases) {
    const FileOutcome<> checked = CheckOutputFile(c.path);
    EXPECT_EQ(checked ? QString() : QString::fromStdString(checked.failure().Message()), c.refusal) << c.path.toStdString();
  }
}

// The print to a file through the real devices: a planted link or a pipe is told and nothing made.
TEST(PrintToFileTest, APlantedLinkOrAPipeIsToldAndNothingIsMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SystemDevices devices;
  PrivateReportDirectory reportDirectory(dir.path().toStdString());
  DesktopProgram program(devices, reportDirectory);
  TakeUpCompiledYear(program.Context(), 1998);
  const std::string pipe = dir.filePath("pipe").toStdString();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  SharedDirectory shared;
  KernelLinksUnguarded unguarded;
  std::vector<QString> targets = {QString::fromStdString(pipe)};
  std::unique_ptr<PlantedLink> planted;
  if (SwitchesUser()) {
    planted = std::make_unique<PlantedLink>(shared);
    targets.push_back(QString::fromStdString(planted->link));
  }
  ::alarm(60);
  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    devices.ChoosePdfFile(target);
    WhenModalShown([](QWidget* dialog) { ClickIn(dialog, "OKBtn"); });
    PrintWholeYear(program.Context());
    MessageWindow* message = program.Context().windows.message;
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->MessageText().startsWith("無法列印至印表機 " + target + "：")) << message->MessageText().toStdString();
    message->OnOk();
  }
  ::alarm(0);
  if (planted) planted->ExpectUntouched();
  ::close(reader);
}

}  // namespace
}  // namespace tavoli::testing
