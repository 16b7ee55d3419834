#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <functional>

#include "desktop/context/program_end.h"
#include "desktop/context/report_directory.h"
#include "desktop/context/termination_signals.h"
#include "tests/support/file_bytes.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

constexpr const char* UsersFileText = "the user's own file\n";

// Runs the event loop as the program does until a way out leaves it; 99 when none did in time.
int RunUntilTheProgramEnds(const std::function<void()>& wayOut) {
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  giveUp.start(10000);
  QTimer::singleShot(0, wayOut);
  return QCoreApplication::exec();
}

class ProgramEndTest : public YearFixture {
 protected:
  void SetUp() override {
    YearFixture::SetUp();
    // A file of the user's, with a report file's name, in the directory the program starts in.
    std::ofstream(QDir::currentPath().toStdString() + "/~c.tmp", std::ios::binary) << UsersFileText;
  }
  void ExpectNothingLeftAndTheUsersFileUntouched() {
    EXPECT_TRUE(ReportDirectoryFiles().empty());
    EXPECT_EQ(FileBytes(QDir::currentPath().toStdString() + "/~c.tmp"), UsersFileText);
  }
};

TEST_F(ProgramEndTest, EveryWayOutOfTheMainWindowDeletesTheReportFiles) {
  const struct {
    const char* way;
    std::function<void()> leave;
  } ways[] = {
      {"結束本程式", [this] { Context().windows.mainWindow->OnEndProgram(); }},
      {"closing the main window", [this] { Context().windows.mainWindow->close(); }},
      {"Esc", [this] { QTest::keyClick(Context().windows.mainWindow, Qt::Key_Escape); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    StartWithYear(1998);
    ActivateMainWindow();
    ASSERT_EQ(ReportDirectoryFiles().size(), 30u);
    EXPECT_EQ(RunUntilTheProgramEnds([&] { w.leave(); }), 0);
    ExpectNothingLeftAndTheUsersFileUntouched();
  }
}

TEST_F(ProgramEndTest, TheStartWindowsWaysOutEndTheProgram) {
  const struct {
    const char* way;
    std::function<void()> leave;
  } ways[] = {
      {"結束", [this] { QTest::mouseClick(InStart<QPushButton>("quit"), Qt::LeftButton); }},
      {"closing the start window", [this] { Context().windows.startWindow->close(); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    StartWithYear(1998);
    Context().windows.mainWindow->OnAnotherYear();
    EXPECT_EQ(RunUntilTheProgramEnds([&] { w.leave(); }), 0);
    ExpectNothingLeftAndTheUsersFileUntouched();
  }
}

// Every signal that would end the program by default and can be caught.
constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM};

TEST_F(ProgramEndTest, TerminationSignalsLeaveThroughTheUsualWayOut) {
  TerminationSignals handlers([this] { LeaveProgram(Context()); });
  ASSERT_TRUE(handlers.ok());
  for (int number : EndingSignals) {
    SCOPED_TRACE(number);
    StartWithYear(1998);
    ASSERT_FALSE(ReportDirectoryFiles().empty());
    EXPECT_EQ(RunUntilTheProgramEnds([number] { std::raise(number); }), 0);
    ExpectNothingLeftAndTheUsersFileUntouched();
  }
}

// A write to a pipe whose reader has gone fails with EPIPE; the SIGPIPE it raises ends nothing.
TEST_F(ProgramEndTest, TheProgramsOwnWriteToAClosedPipeIsNoWayOut) {
  int left = 0;
  TerminationSignals handlers([&left] { ++left; });
  ASSERT_TRUE(handlers.ok());
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  EXPECT_EQ(write(ends[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  close(ends[1]);
  QTest::qWait(100);
  EXPECT_EQ(left, 0);
}

// The real program, started in a directory that holds a "~c.tmp" of the user's, with its own
// temporary directory: a signal ends it with status 0 and takes its private directory away.
TEST(TavoliwProgramTest, ASignalEndsTheProgramAndRemovesItsPrivateDirectory) {
  for (int number : EndingSignals) {
    SCOPED_TRACE(number);
    QTemporaryDir temporary;
    QTemporaryDir start;
    ASSERT_TRUE(temporary.isValid() && start.isValid());
    const std::string usersFile = start.path().toStdString() + "/~c.tmp";
    std::ofstream(usersFile, std::ios::binary) << UsersFileText;

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(start.path());
    program.start(TAVOLI_BUILD_DIR "/desktop/Tavoliw", {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QDir temporaryDir(temporary.path());
    auto privateDirectories = [&] { return temporaryDir.entryList({"tavoliw-*"}, QDir::Dirs); };
    for (int i = 0; i < 200 && privateDirectories().isEmpty(); ++i) QTest::qWait(50);
    ASSERT_EQ(privateDirectories().size(), 1);
    // The handlers are set up right after the directory is made; a little time for that.
    QTest::qWait(300);
    ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), number), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(privateDirectories().isEmpty());
    EXPECT_EQ(FileBytes(usersFile), UsersFileText);
  }
}

}  // namespace
}  // namespace tavoli::testing
