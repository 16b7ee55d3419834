#include "desktop/context/report_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "almanac/report_files.h"
#include "desktop/context/termination_signals.h"

namespace tavoli {

namespace {

constexpr std::string_view DirectoryPrefix = "tavoliw-";

std::string TemporaryDirectory() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::temp_directory_path(error);
  if (error || path.empty()) path = "/tmp";
  std::string text = path.string();
  while (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

// "tavoliw-" and six random letters or digits.
std::string NewDirectoryName() {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char noise[6] = {};
  if (getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
    const unsigned long mixed = static_cast<unsigned long>(getpid()) * 2654435761UL ^ static_cast<unsigned long>(time(nullptr));
    for (size_t i = 0; i < sizeof noise; ++i) noise[i] = static_cast<unsigned char>(mixed >> (5 * i));
  }
  std::string name(DirectoryPrefix);
  for (unsigned char n : noise) name += Letters[n % (sizeof Letters - 1)];
  return name;
}

std::vector<std::string> NamesIn(int directory) {
  std::vector<std::string> names;
  const int listing = openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return names;
  DIR* entries = fdopendir(listing);
  if (entries == nullptr) {
    close(listing);
    return names;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(entries);
  return names;
}

// The names the program writes into its directory: the report files, the temporary names they are
// written under, and the record of the process.
bool IsProgramFile(const std::string& name) {
  if (name == ProcessRecordName) return true;
  if (name.starts_with(TemporaryFilePrefix) && name.size() == TemporaryFilePrefix.size() + 6) return true;
  const std::vector<std::string> reports = AllReportFileNames();
  return std::find(reports.begin(), reports.end(), name) != reports.end();
}

// Removes the program's files from the held directory, then the directory's name from parent, but
// only while that name still leads to the directory held (device and inode).
// The record goes last, so that a directory left half-removed still tells whose it was.
bool RemoveHeld(int parent, int directory, const std::string& name, dev_t device, ino_t inode) {
  const HeldTerminationSignals held;
  for (const std::string& entry : NamesIn(directory)) {
    if (IsProgramFile(entry) && entry != ProcessRecordName) unlinkat(directory, entry.c_str(), 0);
  }
  unlinkat(directory, ProcessRecordName, 0);
  struct stat named {};
  if (fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(named.st_mode) ||
      named.st_dev != device || named.st_ino != inode) {
    return false;
  }
  return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

// Field 22 of /proc/<pid>/stat, the process's start in clock ticks since boot; "" when unknown.
std::string ProcessStart(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t command = text.rfind(')');  // the command may hold blanks and parentheses
  if (command == std::string::npos) return {};
  std::istringstream fields(text.substr(command + 1));
  std::string field;
  for (int number = 3; number <= 22 && fields >> field; ++number) {
    if (number == 22) return field;
  }
  return {};
}

std::string ProcessRecord() { return std::to_string(getpid()) + " " + ProcessStart(getpid()) + "\n"; }

// Whether the process of a record still runs: false only when it surely does not (no such process,
// or one of the same number that started at another time).
bool RecordedProcessRuns(const std::string& record) {
  std::istringstream fields(record);
  long long pid = 0;
  std::string start;
  if (!(fields >> pid) || pid <= 0 || pid != static_cast<pid_t>(pid)) return true;
  fields >> start;
  if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  const std::string now = ProcessStart(static_cast<pid_t>(pid));
  return start.empty() || now.empty() || now == start;
}

// The record in a held directory, when it is a small regular file of this user's; "" otherwise.
std::string ReadRecord(int directory) {
  const int fd = openat(directory, ProcessRecordName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat status {};
  char bytes[64] = {};
  ssize_t n = -1;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid()) n = read(fd, bytes, sizeof bytes - 1);
  close(fd);
  return n > 0 ? std::string(bytes, static_cast<size_t>(n)) : std::string();
}

// For the exits that bypass the program's own way out (the display connection lost: the toolkit
// calls exit()). Plain values, so they outlive every destructor.
struct HeldAtExit {
  int parent = -1;
  int directory = -1;
  char name[32] = {};
  dev_t device = 0;
  ino_t inode = 0;
} heldAtExit;

extern "C" void RemoveDirectoryAtExit() {
  if (heldAtExit.directory < 0) return;
  RemoveHeld(heldAtExit.parent, heldAtExit.directory, heldAtExit.name, heldAtExit.device, heldAtExit.inode);
  heldAtExit.directory = -1;
}

}  // namespace

int RemoveAbandonedReportDirectories(int parent) {
  int removed = 0;
  for (const std::string& name : NamesIn(parent)) {
    if (!name.starts_with(DirectoryPrefix)) continue;
    struct stat named {};
    if (fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(named.st_mode) ||
        named.st_uid != geteuid()) {
      continue;
    }
    const int directory = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0) continue;
    struct stat held {};
    // No record: a run that has only just made its directory, or no directory of this program.
    const std::string record = fstat(directory, &held) == 0 && held.st_dev == named.st_dev &&
                                       held.st_ino == named.st_ino && held.st_uid == geteuid()
                                   ? ReadRecord(directory)
                                   : std::string();
    if (!record.empty() && !RecordedProcessRuns(record) &&
        RemoveHeld(parent, directory, name, held.st_dev, held.st_ino)) {
      ++removed;
    }
    close(directory);
  }
  return removed;
}

PrivateReportDirectory::PrivateReportDirectory(std::string parent)
    : parentPath_(parent.empty() ? TemporaryDirectory() : std::move(parent)) {
  while (parentPath_.size() > 1 && parentPath_.ends_with('/')) parentPath_.pop_back();
  parent_ = open(parentPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent_ < 0) parent_ = open(parentPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (parent_ >= 0) RemoveAbandonedReportDirectories(parent_);
  Make();
}

bool PrivateReportDirectory::Make() {
  const std::string shownParent = parentPath_ == "/" ? "" : parentPath_;
  failure_ = "無法建立報表目錄 " + shownParent + "/" + std::string(DirectoryPrefix) + "XXXXXX：";
  if (parent_ < 0) parent_ = open(parentPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (parent_ < 0) {
    failure_ += SystemErrorText(errno);
    return false;
  }
  // From the directory's making to its record's writing no signal may end the run: a directory
  // without a record is never taken for a killed run's.
  const HeldTerminationSignals held;
  std::string name;
  int made = -1;
  for (int attempt = 0; attempt < 100 && made != 0; ++attempt) {
    name = NewDirectoryName();
    made = mkdirat(parent_, name.c_str(), 0700);
    if (made != 0 && errno != EEXIST) break;
  }
  if (made != 0) {
    failure_ += SystemErrorText(errno);
    return false;
  }
  const int fd = openat(parent_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat status {};
  // The directory just made, still this user's and private, is the one held.
  if (fd < 0 || fstat(fd, &status) != 0 || status.st_uid != geteuid() || (status.st_mode & 077) != 0) {
    failure_ = "無法建立報表目錄 " + shownParent + "/" + name + "：目錄被換成另一個";
    if (fd >= 0) close(fd);
    return false;
  }
  fd_ = fd;
  name_ = name;
  device_ = status.st_dev;
  inode_ = status.st_ino;
  path_ = shownParent + "/" + name + "/";
  if (const FileOutcome<> record = WriteBig5Text(ProcessRecordName, ProcessRecord(), Handle()); !record) {
    failure_ = "無法建立報表目錄 " + path_ + "：" + record.failure().reason;
    Remove();
    return false;
  }
  failure_.clear();
  static const bool registered = std::atexit(RemoveDirectoryAtExit) == 0;
  if (registered && name_.size() < sizeof heldAtExit.name) {
    heldAtExit = {parent_, fd_, {}, device_, inode_};
    std::memcpy(heldAtExit.name, name_.c_str(), name_.size() + 1);
  }
  return true;
}

PrivateReportDirectory::~PrivateReportDirectory() {
  Remove();
  if (parent_ >= 0) close(parent_);
}

Outcome<> PrivateReportDirectory::KeepPresent() {
  struct stat status {};
  if (fd_ >= 0 && fstat(fd_, &status) == 0 && status.st_nlink > 0) return Done{};
  Remove();
  if (!Make()) return tavoli::Failure{failure_};  // qualified: the member Failure() hides the struct
  return Done{};
}

bool PrivateReportDirectory::Holds(const std::string& name) const {
  struct stat status {};
  if (fd_ < 0 || fstat(fd_, &status) != 0 || status.st_nlink == 0) return false;
  return fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

void PrivateReportDirectory::Remove() {
  if (fd_ < 0) return;
  if (heldAtExit.directory == fd_) heldAtExit.directory = -1;
  RemoveHeld(parent_, fd_, name_, device_, inode_);
  close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace tavoli
