// The run's private directory: made private, held by its handle, cleaned of the program's own
// names only, made anew when taken away, and the directories of killed runs removed at start.
// The swapped and planted cases are done by a second user (nobody) when the tests run as root.
#include "desktop/context/report_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "almanac/compile_year.h"
#include "almanac/report_files.h"
#include "almanac/year_summary.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unprivileged_user.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

namespace fs = std::filesystem;

// A set, because directory_iterator gives the names in no fixed order.
std::set<std::string> Names(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
  return names;
}

// A directory every user may write into (not sticky, so another user may rename names in it),
// removed at the end.
class OpenScratch {
 public:
  OpenScratch() {
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "tavoli-private-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    // mkdtemp makes the directory with mode 0700, which would keep the second user out. chmod is
    // not narrowed by the umask, as a mode given at creation would be.
    chmod(path_.c_str(), 0777);
  }
  ~OpenScratch() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there and does not throw it out of
    // the destructor.
    fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The number of a process that has ended.
pid_t EndedProcess() {
  // The child leaves by _exit, so it runs none of the test program's exit handlers. The parent
  // must wait for it: an ended child that nobody has waited for still holds its process number and
  // would look alive.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// Imitates what a killed run leaves: a directory with mode 0700, a process record and one report
// file. The record is the process number, a blank and the start time, in the form the caller
// passes.
void MakeRecordedDirectory(const std::string& path, const std::string& record) {
  fs::create_directory(path);
  chmod(path.c_str(), 0700);
  std::ofstream(path + "/" + ProcessRecordName) << record;
  std::ofstream(path + "/~c.tmp") << "report";
}

TEST(PrivateReportDirectoryTest, IsPrivateRecordsItsProcessAndIsRemovedWithTheProgramsFiles) {
  std::string path;
  {
    // The inner block ends the object's life before the check that the directory has gone. The
    // path is copied out, since the object cannot be asked afterwards.
    PrivateReportDirectory directory;
    ASSERT_TRUE(directory.ok()) << directory.Failure();
    path = directory.Path();
    EXPECT_TRUE(path.ends_with('/'));
    // rfind from position 0 can match only at the very start, so this checks the beginning of the
    // path without searching the rest.
    EXPECT_EQ(path.rfind(QDir::tempPath().toStdString() + "/tavoliw-", 0), 0u) << path;
    struct stat status {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(FileBytes(path + ProcessRecordName).rfind(std::to_string(getpid()) + " ", 0), 0u);
    for (const std::string& name : AllReportFileNames()) std::ofstream(path + name) << "x";
    std::ofstream(path + ".tavoli-Ab3dE9") << "x";  // left by a write that was cut short
    // A second object in the same process gets a directory of its own, and its start leaves the
    // first one alone because the recorded process still runs.
    PrivateReportDirectory other;
    EXPECT_NE(other.Path(), path);
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(PrivateReportDirectoryTest, OnlyTheProgramsOwnNamesAreRemoved) {
  OpenScratch parent;
  std::string path;
  {
    PrivateReportDirectory directory(parent.Path());
    ASSERT_TRUE(directory.ok()) << directory.Failure();
    path = directory.Path();
    std::ofstream(path + "~c.tmp") << "x";
    std::ofstream(path + "notes.txt") << "someone's";
  }
  // The report file and the process record are gone. The directory itself stays, since it still
  // holds a file that is not the program's.
  EXPECT_EQ(Names(path), std::set<std::string>{"notes.txt"});
}

TEST(PrivateReportDirectoryTest, ADirectorySwappedForALinkLeadsNowhereElse) {
  OpenScratch parent;
  const std::string victim = parent / "victim";
  fs::create_directory(victim);
  // The victim's file bears a report file's name, so a write or a removal that followed the link
  // would show in it.
  std::ofstream(victim + "/~c.tmp") << "keep";
  YearAlmanac year;
  year.selectedYear = 1998;
  ASSERT_TRUE(CompileYear(year));
  PrivateReportDirectory directory(parent.Path());
  ASSERT_TRUE(directory.ok()) << directory.Failure();
  std::string name = directory.Path();
  // Path() ends in "/". Without it, the name stands for the directory entry itself, which rename,
  // symlink and is_symlink need here.
  name.pop_back();
  // Renamed away, and a link to the victim put under its name, by another user.
  ASSERT_EQ(RunUnprivileged([&] {
              // The two results are joined into one string, so "00" means that both calls
              // succeeded.
              const int renamed = rename(name.c_str(), (parent / "moved").c_str());
              const int linked = symlink(victim.c_str(), name.c_str());
              return std::to_string(renamed) + std::to_string(linked);
            }),
            "00");
  // The handle stays with the directory it was opened on, now called "moved", and the link under
  // the old name plays no part in the writing.
  ASSERT_TRUE(WriteReportFiles(year, {directory.Handle(), false}).ok());
  EXPECT_EQ(*ReadBig5TextFile("~c.tmp", directory.Handle()), MonthListReport(year));
  EXPECT_EQ(Names(victim), std::set<std::string>{"~c.tmp"});
  EXPECT_EQ(Names(parent / "moved").size(), 31u);  // 30 files and the record
  // Remove empties the directory behind the handle but finds a link under its name. It leaves the
  // link and the link's target alone, so "moved" stays behind, empty.
  directory.Remove();
  EXPECT_EQ(FileBytes(victim + "/~c.tmp"), "keep");
  EXPECT_TRUE(fs::is_symlink(name));
  EXPECT_TRUE(fs::is_empty(parent / "moved"));
}

TEST(PrivateReportDirectoryTest, ADirectoryTakenAwayIsMadeAnewAtTheNextWrite) {
  OpenScratch parent;
  PrivateReportDirectory directory(parent.Path());
  ASSERT_TRUE(directory.ok());
  const std::string first = directory.Path();
  // While the directory is in place the call changes nothing, so its path stays the same between
  // writes.
  EXPECT_TRUE(directory.KeepPresent());
  EXPECT_EQ(directory.Path(), first);
  fs::remove_all(first);
  // The held handle still refers to the deleted directory, which can take no new files.
  // KeepPresent makes another directory under a new name and writes a new process record into it.
  const Outcome<> present = directory.KeepPresent();
  ASSERT_TRUE(present) << present.failure().message;
  EXPECT_NE(directory.Path(), first);
  // Handle() is asked again after KeepPresent: a handle kept from before would still mean the
  // deleted directory.
  EXPECT_TRUE(WriteBig5TextFile("~c.tmp", {"新"}, directory.Handle()));
  EXPECT_TRUE(fs::exists(directory.Path() + "~c.tmp"));
  EXPECT_EQ(FileBytes(directory.Path() + ProcessRecordName).rfind(std::to_string(getpid()) + " ", 0), 0u);
}

TEST(PrivateReportDirectoryTest, AParentThatCannotTakeItIsToldInChinese) {
  OpenScratch parent;
  const std::string locked = parent / "locked";
  fs::create_directory(locked);
  // Others may read and enter the directory but not write into it. Root is not held back by these
  // bits, so the attempt is made as the unprivileged user.
  chmod(locked.c_str(), 0555);
  const std::string answer = RunUnprivileged([&] {
    PrivateReportDirectory directory(locked);
    return directory.ok() ? std::string("made") : directory.Failure();
  });
  EXPECT_EQ(answer, "無法建立報表目錄 " + locked + "/tavoliw-XXXXXX：沒有寫入的權限");
}

TEST(AbandonedReportDirectoryTest, OnlyThisUsersDirectoriesOfEndedRunsAreRemoved) {
  OpenScratch parent;
  const std::string ended = std::to_string(EndedProcess()) + " 12345\n";
  // Made before the directories below, because making one clears the parent of ended runs: made
  // later, it would remove them before the start under test.
  PrivateReportDirectory running(parent.Path());  // a run still going: this one
  ASSERT_TRUE(running.ok());
  MakeRecordedDirectory(parent / "tavoliw-ended", ended);
  // The number of a running process that started at another time: the recorded one has ended.
  MakeRecordedDirectory(parent / "tavoliw-reused", std::to_string(getpid()) + " 1\n");
  MakeRecordedDirectory(parent / "tavoliw-norecord", "");
  // Without a record nothing tells whether the run has ended, so this directory must be kept.
  fs::remove(parent / ("tavoliw-norecord/" + std::string(ProcessRecordName)));
  MakeRecordedDirectory(parent / "tavoliw-foreign", ended);
  // The ended run's own files go from this directory, but the extra file keeps the directory
  // itself in place.
  std::ofstream(parent / "tavoliw-foreign/notes.txt") << "someone's";
  MakeRecordedDirectory(parent / "target", ended);
  // The link has the prefix of a run's directory and leads to one with an ended process. The
  // clean-up must neither remove the link nor follow it.
  fs::create_directory_symlink(parent / "target", parent / "tavoliw-link");
  MakeRecordedDirectory(parent / "other-ended", ended);
  // A directory owned by someone else can be made only when the tests are able to switch users;
  // otherwise this case is left out here and in the checks below.
  if (SwitchesUser()) {
    ASSERT_EQ(RunUnprivileged([&] {
                MakeRecordedDirectory(parent / "tavoliw-theirs", ended);
                return std::string(fs::exists(parent / "tavoliw-theirs/~c.tmp") ? "" : "not made");
              }),
              "");
  }

  // This start does the clean-up being tested; everything after it only looks at the result.
  PrivateReportDirectory next(parent.Path());
  ASSERT_TRUE(next.ok());
  // tavoliw-ended and tavoliw-reused are missing from the list: those two are to be removed.
  std::set<std::string> expected = {"tavoliw-norecord", "tavoliw-foreign", "target", "tavoliw-link", "other-ended"};
  for (const std::string* path : {&running.Path(), &next.Path()}) {
    // The path ends in "/", so parent_path() only drops that slash, and filename() then gives the
    // directory's name.
    expected.insert(fs::path(*path).parent_path().filename().string());
  }
  if (SwitchesUser()) expected.insert("tavoliw-theirs");
  EXPECT_EQ(Names(parent.Path()), expected);
  EXPECT_EQ(Names(parent / "tavoliw-foreign"), std::set<std::string>{"notes.txt"});
  for (const char* kept : {"target", "other-ended", "tavoliw-norecord"}) {
    // The report file inside "target" is still there, which shows that the clean-up did not go
    // through the link.
    EXPECT_TRUE(fs::exists(parent / (std::string(kept) + "/~c.tmp"))) << kept;
  }
  if (SwitchesUser()) {
    EXPECT_TRUE(fs::exists(parent / "tavoliw-theirs/~c.tmp"));
  }
  EXPECT_TRUE(fs::exists(running.Path() + ProcessRecordName));
}

// Runs killed by a termination signal at any moment, also while their directory is being made or
// removed, leave no directory without its record: the next start can always tell it for a killed
// run's and remove it.
TEST(AbandonedReportDirectoryTest, ASignalAtAnyMomentLeavesNoDirectoryWithoutItsRecord) {
  QTemporaryDir parent;
  ASSERT_TRUE(parent.isValid());
  const std::string path = parent.path().toStdString();
  // The wait before each kill lies between 1000 and 4999 microseconds, for example 1000 in run 0
  // and 4919 in run 1, so that the signal meets the child at different points of its work.
  for (int run = 0; run < 40; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGTERM, SIG_DFL);
      // Each pass makes a directory and removes it again at once, so the child is nearly always in
      // the middle of one or the other when the signal comes.
      for (;;) PrivateReportDirectory directory(path);
    }
    ::usleep(static_cast<useconds_t>(1000 + (run * 7919) % 4000));
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died of the signal itself: no destructor ran then, and whatever it had
    // on disk stayed as it was.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  }
  // What the killed runs left with their records, the next start removes.
  { PrivateReportDirectory next(path); }
  // The start above has also removed its own directory by now, so a name found here is one that
  // the clean-up could not tell for a killed run's.
  std::set<std::string> left = Names(path);
  // The message is put together only when the check fails, so begin() is not read from an empty
  // set.
  EXPECT_TRUE(left.empty()) << *left.begin() << " and " << left.size() - 1 << " more left without a record";
}

// The real program killed outright cannot clean up; the next run of the same user does.
TEST(TavoliwProgramTest, ARunKilledOutrightIsCleanedUpByTheNextStart) {
  // The program gets a temporary directory of its own, so its clean-up and the counts below see
  // nothing but this test's runs.
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir temporaryDir(temporary.path());
  auto privateDirectories = [&] { return temporaryDir.entryList({"tavoliw-*"}, QDir::Dirs | QDir::Hidden); };
  auto start = [&](QProcess& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(TAVOLI_BUILD_DIR "/desktop/Tavoliw", {});
    return program.waitForStarted(10000);
  };
  QProcess killed;
  ASSERT_TRUE(start(killed));
  for (int i = 0; i < 200 && privateDirectories().isEmpty(); ++i) QTest::qWait(50);
  const QStringList left = privateDirectories();
  ASSERT_EQ(left.size(), 1);
  // The record is waited for, up to five seconds. Killed before it was written, the run would
  // leave a directory that the next start has to keep.
  for (int i = 0; i < 100 && !temporaryDir.exists(left[0] + "/" + ProcessRecordName); ++i) QTest::qWait(50);
  // On Unix this sends SIGKILL, which no handler can catch, so the program gets no chance to
  // remove anything.
  killed.kill();
  ASSERT_TRUE(killed.waitForFinished(10000));
  ASSERT_EQ(privateDirectories(), left);

  QProcess next;
  ASSERT_TRUE(start(next));
  // Waits for the old name to go, not for an empty list, since the second run has a directory of
  // its own by then.
  for (int i = 0; i < 200 && privateDirectories().contains(left[0]); ++i) QTest::qWait(50);
  EXPECT_FALSE(privateDirectories().contains(left[0]));
  // Leaves time for the signal handlers to be set up: terminate() sends SIGTERM, which without
  // them would end the program at once and leave its directory behind.
  QTest::qWait(300);
  next.terminate();
  ASSERT_TRUE(next.waitForFinished(20000));
  EXPECT_EQ(next.exitCode(), 0);
  EXPECT_TRUE(privateDirectories().isEmpty());
}

// ---- the windows read the files through the held directory ----

using ReportDirectoryWindowsTest = YearFixture;

TEST_F(ReportDirectoryWindowsTest, ADirectoryTakenAwayWhileRunningIsMadeAnewAtTheNextYear) {
  StartWithYear(1998);
  const std::string first = ReportDirectory();
  // Deletes the directory by its name while the running program still holds its handle.
  fs::remove_all(first);
  Context().windows.mainWindow->OnNextYear();
  EXPECT_FALSE(Context().windows.message->isVisible());
  EXPECT_NE(ReportDirectory(), first);
  // One file fewer than the 30 of 1998, which has a leap fifth month; 1999 has no leap month.
  EXPECT_EQ(ReportDirectoryFiles().size(), 29u);
  // The expected lines are computed from the almanac in memory, so they match only if the window
  // read back what was written for the new year.
  EXPECT_EQ(Context().windows.mainWindow->MonthListLines(), ToQStringList(MonthListReport(Context().values.almanac)));
}

TEST_F(ReportDirectoryWindowsTest, TheWindowsReadTheHeldDirectoryWhateverItsNameNowLeadsTo) {
  StartWithYear(1998);
  std::string name = ReportDirectory();
  name.pop_back();
  const std::string decoy = name + "-decoy";
  fs::create_directory(decoy);
  // Each report file has a decoy of the same name, so reading any of them by path would bring up
  // "decoy" and writing by path would change it.
  for (const std::string& file : AllReportFileNames()) std::ofstream(decoy + "/" + file) << "decoy\r\n";
  // From here on the old name leads to the decoy, while the held directory lives on under the name
  // ending in "-moved".
  fs::rename(name, name + "-moved");
  fs::create_directory_symlink(decoy, name);
  Context().windows.mainWindow->OnNextYear();
  EXPECT_FALSE(Context().windows.message->isVisible());
  EXPECT_EQ(Context().windows.mainWindow->MonthListLines(), ToQStringList(MonthListReport(Context().values.almanac)));
  // The month list written for the next year did not land in the decoy either.
  EXPECT_EQ(FileBytes(decoy + "/~c.tmp"), "decoy\r\n");
}

}  // namespace
}  // namespace tavoli::testing
