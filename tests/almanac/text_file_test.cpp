// The Big5 text writer and reader: whole replacement, kept modes, links followed, files written in
// place, the files a user may not write, links and files another user planted in a shared
// directory, and the messages of failures.
#include "almanac/text_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/file_outcome.h"
#include "tests/support/unprivileged_user.h"

namespace tavoli {
namespace {

namespace fs = std::filesystem;
using testing::MessageOf;
using testing::RunUnprivileged;
using testing::SwitchesUser;
using testing::UnprivilegedId;

// Writes and reads real files in a scratch directory and compares the bytes, modes, owners and
// names left behind, along with the exact Chinese message of a failure. An empty message means
// success. Tests of permissions do their work through RunUnprivileged, since root would pass the
// checks they are about. The shared-directory tests go further and need two users: one plants
// links, files or pipes, and the other then tries to write or read through them.
const std::string NewText = "\xB7\x73\r\n";  // 新 in Big5, CR LF
const TextLines NewLines = {"新"};

// Binary mode keeps CR LF visible to the comparison. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The mode is set by a separate chmod after the contents are written, so the umask has no say in
// it and even a read-only file can be given contents.
void Put(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << bytes;
  ::chmod(path.c_str(), mode);
}

// Uses lstat, so a symbolic link is described itself and not its target. If the call fails, the
// zeroed structure is returned.
struct stat Status(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

// A scratch directory every user may write into, removed at the end.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavoli-text-file-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string itself, so pattern holds the real path afterwards.
    // The directory starts out private to its owner, hence the wider mode given next.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ::chmod(dir.c_str(), 0777);
  }
  void TearDown() override {
    std::error_code ignored;
    // Some tests leave directories without write permission, from which an ordinary user could not
    // delete anything. Errors are ignored so that cleaning up never fails a test.
    for (const auto& entry : fs::recursive_directory_iterator(dir, ignored)) ::chmod(entry.path().c_str(), 0777);
    fs::remove_all(dir, ignored);
  }
  std::string operator/(const std::string& name) const { return dir + "/" + name; }
  // Lists only the top level. Comparing the whole set also exposes a temporary file left behind by
  // a write.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }
  std::string dir;
};

TEST_F(TextFileTest, ReplacesAFileWholeKeepingItsModeAndANewFileGets0644) {
  Put(*this / "old.txt", "older and longer text", 0600);
  ASSERT_TRUE(WriteBig5TextFile(*this / "old.txt", NewLines));
  EXPECT_EQ(Bytes(*this / "old.txt"), NewText);
  EXPECT_EQ(Status(*this / "old.txt").st_mode & 07777, 0600u);

  // The mask is fixed for the write, so the expected 0644 does not depend on the shell that runs
  // the tests, and it is put back afterwards because it applies to the whole process.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(WriteBig5TextFile(*this / "new.txt", {"新", ""}));
  ::umask(mask);
  EXPECT_EQ(Bytes(*this / "new.txt"), NewText + "\r\n");
  EXPECT_EQ(Status(*this / "new.txt").st_mode & 07777, 0644u);
  EXPECT_EQ(Names(), (std::set<std::string>{"new.txt", "old.txt"}));  // no temporary file left
}

// A writer asked again after it finished gives the answer it gave, done or failed.
TEST_F(TextFileTest, AWriterInPiecesAnswersFinishTheSameWhenAskedAgain) {
  FileWriter written(*this / "pieces.txt");
  EXPECT_TRUE(written.Write("first, "));
  EXPECT_TRUE(written.Write("second"));
  EXPECT_EQ(MessageOf(written.Finish()), "");
  EXPECT_EQ(MessageOf(written.Finish()), "");
  EXPECT_EQ(Bytes(*this / "pieces.txt"), "first, second");

  // The directory does not exist, so Write already returns false; the reason is only given by
  // Finish.
  FileWriter failed(*this / "none/pieces.txt");
  EXPECT_FALSE(failed.Write("dropped"));
  const std::string message = "無法寫入檔案 " + (*this / "none/pieces.txt") + ": 路徑不存在";
  EXPECT_EQ(MessageOf(failed.Finish()), message);
  EXPECT_EQ(MessageOf(failed.Finish()), message);
}

TEST_F(TextFileTest, ACharacterWithoutBig5CodeTouchesNothing) {
  Put(*this / "keep.txt", "old");
  // The first line converts and only the second fails, so a writer that wrote line by line would
  // already have damaged the file.
  const FileOutcome<> failed = WriteBig5TextFile(*this / "keep.txt", {"第一行", "😀"});
  EXPECT_EQ(MessageOf(failed), "無法寫入檔案 " + (*this / "keep.txt") + ": 「😀」無法轉為 Big5");
  EXPECT_EQ(Bytes(*this / "keep.txt"), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"keep.txt"});
}

TEST_F(TextFileTest, AUtf8TextIsWrittenAsItStandsByTheSameRules) {
  Put(*this / "old.ics", "older and longer text", 0600);
  // The emoji has no Big5 code, so its survival shows that no conversion takes place, and the line
  // end is the caller's own.
  ASSERT_TRUE(WriteUtf8Text(*this / "old.ics", "新😀\r\n"));
  EXPECT_EQ(Bytes(*this / "old.ics"), "新😀\r\n");
  EXPECT_EQ(Status(*this / "old.ics").st_mode & 07777, 0600u);
  EXPECT_EQ(Names(), std::set<std::string>{"old.ics"});
  EXPECT_EQ(MessageOf(WriteUtf8Text(*this / "none/x.ics", "x")), "無法寫入檔案 " + (*this / "none/x.ics") + ": 路徑不存在");
}

TEST_F(TextFileTest, FailuresNameTheFileAndTheReasonInChinese) {
  Put(*this / "plain", "x");
  fs::create_directory(*this / "folder");
  ::symlink("loop", (*this / "loop").c_str());
  // The cases include a missing directory, a plain file used as a directory, a directory given as
  // the file, and a link that names itself.
  const std::pair<std::string, std::string> cases[] = {
      {*this / "missing/a.txt", "路徑不存在"},
      {*this / "plain/a.txt", "路徑中有一部分不是目錄"},
      {*this / "folder", "這是一個目錄"},
      {*this / "loop", "符號連結太多層"},
      {"", "路徑不存在"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(MessageOf(WriteBig5TextFile(path, NewLines)), "無法寫入檔案 " + path + ": " + reason);
  }
}

TEST_F(TextFileTest, WritesThroughSymbolicLinksAndCreatesTheFileADanglingOneNames) {
  Put(*this / "target.txt", "old");
  ::symlink("target.txt", (*this / "link").c_str());
  ::symlink((*this / "later.txt").c_str(), (*this / "dangling").c_str());
  ASSERT_TRUE(WriteBig5TextFile(*this / "link", NewLines));
  ASSERT_TRUE(WriteBig5TextFile(*this / "dangling", NewLines));
  // The links must still be links: replacing the link instead of its target would leave a regular
  // file under its name.
  for (const char* link : {"link", "dangling"}) EXPECT_TRUE(S_ISLNK(Status(*this / link).st_mode)) << link;
  EXPECT_EQ(Bytes(*this / "target.txt"), NewText);
  EXPECT_EQ(Bytes(*this / "later.txt"), NewText);
}

TEST_F(TextFileTest, AFileWithAnotherHardLinkIsWrittenInPlace) {
  Put(*this / "a.txt", "older and longer text");
  ASSERT_EQ(::link((*this / "a.txt").c_str(), (*this / "b.txt").c_str()), 0);
  // Renaming a new file over a.txt would give it another inode and leave b.txt with the old text.
  // The same inode and the new text under both names rule that out.
  const ino_t inode = Status(*this / "a.txt").st_ino;
  ASSERT_TRUE(WriteBig5TextFile(*this / "a.txt", NewLines));
  EXPECT_EQ(Status(*this / "a.txt").st_ino, inode);
  EXPECT_EQ(Bytes(*this / "b.txt"), NewText);
}

TEST_F(TextFileTest, DevicesAreWrittenInPlace) {
  EXPECT_TRUE(WriteBig5TextFile("/dev/null", NewLines));
  ASSERT_EQ(::mkfifo((*this / "pipe").c_str(), 0600), 0);
  // Nothing reads the pipe, so an ordinary open for writing would wait for a reader. An error must
  // come back instead, and the pipe must not be replaced by a regular file.
  EXPECT_EQ(MessageOf(WriteBig5TextFile(*this / "pipe", NewLines)), "無法寫入檔案 " + (*this / "pipe") + ": 裝置未就緒");
  EXPECT_TRUE(S_ISFIFO(Status(*this / "pipe").st_mode));
}

TEST_F(TextFileTest, ReadsBackWhatItWroteAndAFailedReadSaysSo) {
  ASSERT_TRUE(WriteBig5TextFile(*this / "a.txt", {"公元 1998 年", "", "十二月"}));
  const FileOutcome<TextLines> back = ReadBig5TextFile(*this / "a.txt");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (TextLines{"公元 1998 年", "", "十二月"}));
  // Lines ending in a bare LF are accepted too, as is a last line with no line end.
  Put(*this / "lf.txt", "a\nb");
  EXPECT_EQ(*ReadBig5TextFile(*this / "lf.txt"), (TextLines{"a", "b"}));

  EXPECT_EQ(MessageOf(ReadBig5TextFile(*this / "none.txt")), "無法讀取檔案 " + (*this / "none.txt") + ": 路徑不存在");
  // The last byte opens a two-byte character that never ends. Offsets in the message count from 0,
  // so after a and b it is byte 2.
  Put(*this / "broken.txt", "ab\x81");
  EXPECT_EQ(MessageOf(ReadBig5TextFile(*this / "broken.txt")),
            "無法讀取檔案 " + (*this / "broken.txt") + ": 第 2 個位元組起不是 Big5 文字");
}

// ---- what an ordinary user may not write (run as nobody when the tests run as root) ----

TEST_F(TextFileTest, AWriteProtectedFileIsRefusedAndKeptAsItWas) {
  const std::string path = *this / "protected.txt";
  const std::string answer = RunUnprivileged([&] {
    // The file is made inside the call so that it belongs to the user who then writes to it. The
    // directory is open to all, so a rename over the file would succeed; the refusal has to come
    // from the file's own mode.
    Put(path, "old", 0444);
    return MessageOf(WriteBig5TextFile(path, NewLines));
  });
  EXPECT_EQ(answer, "無法寫入檔案 " + path + ": 沒有寫入的權限");
  EXPECT_EQ(Bytes(path), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"protected.txt"});
}

TEST_F(TextFileTest, AnotherUsersFileIsRefusedWhenNotWritableAndWrittenInPlaceWhenItIs) {
  if (!SwitchesUser()) GTEST_SKIP() << "needs a file of another user: run as root";
  // Both files are created outside RunUnprivileged and so belong to root, while the writes run as
  // the other user.
  Put(*this / "theirs.txt", "old", 0644);
  Put(*this / "shared.txt", "older and longer text", 0666);
  ::chmod((*this / "shared.txt").c_str(), 0666);
  const std::string answer = RunUnprivileged([&] {
    // The bar separates the two answers; nothing after it means that the second write succeeded.
    return MessageOf(WriteBig5TextFile(*this / "theirs.txt", NewLines)) + "|" +
           MessageOf(WriteBig5TextFile(*this / "shared.txt", NewLines));
  });
  EXPECT_EQ(answer, "無法寫入檔案 " + (*this / "theirs.txt") + ": 沒有寫入的權限|");
  EXPECT_EQ(Bytes(*this / "theirs.txt"), "old");
  EXPECT_EQ(Bytes(*this / "shared.txt"), NewText);
  // A replacement file would belong to the user who wrote it, so an unchanged owner shows that the
  // file was written in place.
  EXPECT_EQ(Status(*this / "shared.txt").st_uid, ::geteuid());  // the owner stays
  EXPECT_EQ(Names(), (std::set<std::string>{"shared.txt", "theirs.txt"}));
}

TEST_F(TextFileTest, AReadOnlyDirectoryTakesNoNewFileButItsWritableFilesAreWritten) {
  const std::string locked = *this / "locked";
  const std::string answer = RunUnprivileged([&] {
    fs::create_directory(locked);
    // The file has to exist before the directory is locked. After that no temporary file can be
    // created beside it, so writing in place is the only way left.
    Put(locked + "/open.txt", "old", 0644);
    ::chmod(locked.c_str(), 0555);
    return MessageOf(WriteBig5TextFile(locked + "/new.txt", NewLines)) + "|" +
           MessageOf(WriteBig5TextFile(locked + "/open.txt", NewLines));
  });
  EXPECT_EQ(answer, "無法寫入檔案 " + locked + "/new.txt: 沒有寫入的權限|");
  EXPECT_EQ(Bytes(locked + "/open.txt"), NewText);
  EXPECT_FALSE(fs::exists(locked + "/new.txt"));
}

TEST_F(TextFileTest, AnUnreadableFileIsAReadFailure) {
  const std::string path = *this / "secret.txt";
  const std::string answer = RunUnprivileged([&] {
    Put(path, "x", 0000);
    return MessageOf(ReadBig5TextFile(path));
  });
  EXPECT_EQ(answer, "無法讀取檔案 " + path + ": 沒有讀取的權限");
}

TEST_F(TextFileTest, AFileInAHeldDirectoryIsNamedByThatDirectoryInMessages) {
  fs::create_directory(*this / "held");
  const int fd = ::open((*this / "held").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  // The name held no longer exists after this. The files must turn up under moved, while messages
  // use the prefix stored with the handle, which need not be a real path.
  fs::rename(*this / "held", *this / "moved");  // the handle, not the name, says where
  const DirectoryHandle held{fd, "shown/"};
  EXPECT_TRUE(WriteBig5TextFile("a.txt", NewLines, held));
  EXPECT_EQ(Bytes(*this / "moved/a.txt"), NewText);
  EXPECT_EQ(*ReadBig5TextFile("a.txt", held), NewLines);
  EXPECT_EQ(MessageOf(ReadBig5TextFile("b.txt", held)), "無法讀取檔案 shown/b.txt: 路徑不存在");
  ::close(fd);
}

// ---- a sticky directory every user may write to, where another user (nobody) plants names ----

class SharedDirectoryTest : public TextFileTest {
 protected:
  void SetUp() override {
    // The base class has to create the scratch directory first, as everything below is placed in
    // it. A skip here keeps the test body from running.
    TextFileTest::SetUp();
    if (!SwitchesUser()) GTEST_SKIP() << "needs a second user: run as root";
    shared = *this / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    // The victim lies outside the shared directory and belongs to the user running the tests, so
    // only a followed link or a hard link could lead a write to it.
    Put(*this / "victim.txt", "old");
  }
  // Runs plant as nobody; an empty answer is success.
  void Plant(const std::function<bool()>& plant) {
    ASSERT_EQ(RunUnprivileged([&] { return plant() ? std::string() : "planting failed"; }), "");
  }
  std::string In(const std::string& name) const { return shared + "/" + name; }
  std::string shared;
};

TEST_F(SharedDirectoryTest, AnotherUsersLinkIsNeitherWrittenThroughNorReadNorMadeToCreateItsTarget) {
  Plant([&] {
    // One link leads to an existing file, the other to a name that does not exist yet, so that
    // overwriting and creating through a link are both tried.
    return ::symlink((*this / "victim.txt").c_str(), In("planted").c_str()) == 0 &&
           ::symlink((*this / "created.txt").c_str(), In("dangling").c_str()) == 0;
  });
  EXPECT_EQ(MessageOf(WriteBig5TextFile(In("planted"), NewLines)),
            "無法寫入檔案 " + In("planted") + ": 共用目錄中他人的符號連結，不予跟隨");
  EXPECT_EQ(MessageOf(WriteBig5TextFile(In("dangling"), NewLines)),
            "無法寫入檔案 " + In("dangling") + ": 共用目錄中他人的符號連結，不予跟隨");
  EXPECT_EQ(MessageOf(ReadBig5TextFile(In("planted"))),
            "無法讀取檔案 " + In("planted") + ": 共用目錄中他人的符號連結，不予跟隨");
  EXPECT_EQ(Bytes(*this / "victim.txt"), "old");
  EXPECT_FALSE(fs::exists(*this / "created.txt"));
  for (const char* link : {"planted", "dangling"}) EXPECT_TRUE(S_ISLNK(Status(In(link)).st_mode)) << link;
}

TEST_F(SharedDirectoryTest, AnotherUsersLinkOnTheWayIsRefusedAndNamed) {
  fs::create_directory(*this / "mine");
  Plant([&] { return ::symlink((*this / "mine").c_str(), In("folder").c_str()) == 0; });
  // My own link to their link: the second one is where it stops.
  ASSERT_EQ(::symlink(In("folder").c_str(), In("own").c_str()), 0);
  // The refused link is first a directory in the middle of the path, then the target of another
  // link. The message names that link in addition to the path asked for, because the two differ.
  const std::pair<std::string, std::string> cases[] = {
      {In("folder/a.txt"), "共用目錄中他人的符號連結 " + In("folder") + "，不予跟隨"},
      {In("own"), "共用目錄中他人的符號連結 " + In("folder") + "，不予跟隨"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(MessageOf(WriteBig5TextFile(path, NewLines)), "無法寫入檔案 " + path + ": " + reason);
  }
  EXPECT_TRUE(fs::is_empty(*this / "mine"));
}

TEST_F(SharedDirectoryTest, LinksTheKernelWouldFollowAreFollowed) {
  // The user's own link in the shared directory; nobody's link in nobody's own shared directory;
  // nobody's link in a directory that is not sticky.
  ASSERT_EQ(::symlink((*this / "victim.txt").c_str(), In("mine").c_str()), 0);
  const std::string theirs = In("theirs");
  const std::string open = *this / "open";
  fs::create_directory(open);
  ::chmod(open.c_str(), 0777);
  Plant([&] {
    // The umask can take bits away from the mode given to mkdir, so chmod sets it again in full.
    return ::mkdir(theirs.c_str(), 01777) == 0 && ::chmod(theirs.c_str(), 01777) == 0 &&
           ::symlink((*this / "a.txt").c_str(), (theirs + "/link").c_str()) == 0 &&
           ::symlink((*this / "b.txt").c_str(), (open + "/link").c_str()) == 0;
  });
  // The second case depends on this: the link is followed because its owner also owns the sticky
  // directory.
  ASSERT_EQ(Status(theirs).st_uid, UnprivilegedId);
  for (const std::string& path : {In("mine"), theirs + "/link", open + "/link"}) {
    EXPECT_TRUE(WriteBig5TextFile(path, NewLines)) << path;
  }
  EXPECT_EQ(Bytes(*this / "victim.txt"), NewText);
  EXPECT_EQ(Bytes(*this / "a.txt"), NewText);
  EXPECT_EQ(Bytes(*this / "b.txt"), NewText);
}

TEST_F(SharedDirectoryTest, AnotherUsersFileOrPipeIsNotWrittenAndAHardLinkIsBrokenNotWrittenThrough) {
  Plant([&] {
    // Mode 0666 lets everyone write, so permissions alone would not stop the write; the refusal
    // rests on who owns the file and where it lies.
    std::ofstream(In("file.txt")) << "theirs";
    return ::chmod(In("file.txt").c_str(), 0666) == 0 && ::mkfifo(In("pipe").c_str(), 0666) == 0 &&
           ::chmod(In("pipe").c_str(), 0666) == 0;
  });
  for (const char* name : {"file.txt", "pipe"}) {
    EXPECT_EQ(MessageOf(WriteBig5TextFile(In(name), NewLines)), "無法寫入檔案 " + In(name) + ": 共用目錄中他人的檔案，不予寫入");
  }
  EXPECT_EQ(Bytes(In("file.txt")), "theirs");
  // A second name for victim.txt in the shared directory (anyone might have made it there).
  ASSERT_EQ(::link((*this / "victim.txt").c_str(), In("second.txt").c_str()), 0);
  // In the private scratch directory a file with a second hard link is written in place. Here the
  // name gets a new file instead, so victim.txt keeps its old text.
  ASSERT_TRUE(WriteBig5TextFile(In("second.txt"), NewLines));
  EXPECT_EQ(Bytes(In("second.txt")), NewText);
  EXPECT_EQ(Bytes(*this / "victim.txt"), "old");
}

}  // namespace
}  // namespace tavoli
