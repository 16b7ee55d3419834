#include "system/file_writer.h"

#include <linux/magic.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <deque>
#include <memory>

#include "system/scratch_file.h"
#include "system/write_all.h"

namespace tavoli {
namespace {

// Links followed at the most before the name counts as a loop (the kernel's own limit).
inline constexpr int MaxLinkHops = 40;

FileFailure Refused(const std::string& file, std::string reason) { return {file, std::move(reason), false}; }

FileFailure SystemFailure(const std::string& file, int error) { return Refused(file, SystemErrorText(error)); }

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // The descriptor, no longer closed here.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now; false (with errno) when close failed.
  bool Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A sticky directory every user may write to, such as /tmp: anyone may put a name there.
bool IsSharedDirectory(const struct stat& directory) {
  return (directory.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

// The kernel's protected_symlinks rule: a link in a shared directory is followed only when it is
// the follower's own or the directory owner's.
bool MayFollowLink(const struct stat& directory, const struct stat& link) {
  return link.st_uid == ::geteuid() || !IsSharedDirectory(directory) || link.st_uid == directory.st_uid;
}

// The kernel's protected_regular and protected_fifos rules: in a shared directory an existing file
// or pipe is used only when it is the user's own or the directory owner's.
bool MayUseExisting(const struct stat& directory, const struct stat& file) {
  if (!S_ISREG(file.st_mode) && !S_ISFIFO(file.st_mode)) return true;
  return file.st_uid == ::geteuid() || !IsSharedDirectory(directory) || file.st_uid == directory.st_uid;
}

std::deque<std::string> Components(const std::string& path) {
  std::deque<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The last name of a walked path, in the directory that holds it.
struct Place {
  Descriptor directory;
  struct stat directoryStatus {};
  std::string name;
  bool exists = false;
  struct stat status {};  // of the name itself, which is no symbolic link
  // Reached through one of /proc's links to an open pipe, socket or such ("pipe:[4711]", as
  // /dev/stdout is for a pipe): there is no name to walk, the link itself is opened.
  bool magic = false;
};

// A link of /proc whose target names no path but an object of the kernel: "pipe:[4711]".
bool IsKernelObjectLink(int directory, const std::string& target) {
  struct statfs system {};
  return !target.starts_with('/') && target.find('/') == std::string::npos && target.find(':') != std::string::npos &&
         ::fstatfs(directory, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Walks path from start one name at a time, following links under the kernel's rule, up to the
// last name; the failure gives the reason in Chinese.
Outcome<> Walk(const DirectoryHandle& start, const std::string& givenPath, bool reading, Place& place) {
  auto failed = [reading](int error) { return Failure{SystemErrorText(error, reading)}; };
  const bool byName = start.fd == AT_FDCWD;
  const std::string path = byName && !givenPath.starts_with('/') ? start.shown + givenPath : givenPath;
  const bool absolute = path.starts_with('/');
  Descriptor directory(::openat(absolute ? AT_FDCWD : start.fd, absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!directory.ok()) return failed(errno);
  std::string shown = absolute ? "/" : byName ? "" : start.shown;
  std::deque<std::string> pending = Components(path);
  bool endsInSlash = path.ends_with('/');
  int hops = 0;
  while (!pending.empty()) {
    const std::string name = std::move(pending.front());
    pending.pop_front();
    const bool last = pending.empty() && !endsInSlash;
    if (name == ".") continue;
    Descriptor entry(::openat(directory.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.ok()) {
      if (errno != ENOENT || !last) return failed(errno);
      place.name = name;
      break;
    }
    struct stat status {};
    if (::fstat(entry.get(), &status) != 0) return failed(errno);
    if (S_ISLNK(status.st_mode)) {
      if (++hops > MaxLinkHops) return failed(ELOOP);
      struct stat directoryStatus {};
      if (::fstat(directory.get(), &directoryStatus) != 0) return failed(errno);
      if (!MayFollowLink(directoryStatus, status)) {
        // The named file itself needs no second mention; a link on the way there does.
        const bool named = pending.empty() && hops == 1;
        return Failure{named ? "共用目錄中他人的符號連結，不予跟隨" : "共用目錄中他人的符號連結 " + shown + name + "，不予跟隨"};
      }
      std::string target(static_cast<size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
      const ssize_t n = ::readlinkat(entry.get(), "", target.data(), target.size());
      if (n < 0) return failed(errno);
      target.resize(static_cast<size_t>(n));
      if (IsKernelObjectLink(directory.get(), target)) {
        if (!pending.empty() || endsInSlash) return failed(ENOTDIR);
        Descriptor object(::openat(directory.get(), name.c_str(), O_PATH | O_CLOEXEC));
        if (!object.ok() || ::fstat(object.get(), &place.status) != 0) return failed(errno);
        place.name = name;
        place.exists = true;
        place.magic = true;
        break;
      }
      if (target.starts_with('/')) {
        directory = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!directory.ok()) return failed(errno);
        shown = "/";
      }
      if (pending.empty()) endsInSlash = target.ends_with('/');
      std::deque<std::string> parts = Components(target);
      pending.insert(pending.begin(), parts.begin(), parts.end());
      continue;
    }
    if (last && name != "..") {
      place.name = name;
      place.exists = true;
      place.status = status;
      break;
    }
    if (!S_ISDIR(status.st_mode)) return failed(ENOTDIR);
    directory = std::move(entry);
    shown += name + "/";
  }
  // Names used up without a last one: the path names a directory ("/", ".", "dir/").
  if (place.name.empty()) return failed(EISDIR);
  if (::fstat(directory.get(), &place.directoryStatus) != 0) return failed(errno);
  place.directory = std::move(directory);
  return {};
}

// Closes fd; a failed close after a good write is the failure.
bool CloseAfter(Descriptor& fd, bool written, int& error) {
  if (!fd.Close() && written) {
    error = errno;
    return false;
  }
  return written;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

// ".tavoli-" and six random letters or digits.
std::string TemporaryName() {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char noise[6] = {};
  if (::getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const unsigned long mixed = static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(::getpid()) << 20);
    for (size_t i = 0; i < sizeof noise; ++i) noise[i] = static_cast<unsigned char>(mixed >> (5 * i));
  }
  std::string name(TemporaryFilePrefix);
  for (unsigned char n : noise) name += Letters[n % (sizeof Letters - 1)];
  return name;
}

// A copy of the descriptor that the place names when that is /proc/self/fd/N, a descriptor of
// this process; -1 with ENXIO otherwise.
int OwnDescriptorCopy(const Place& place) {
  struct stat own {};
  const bool digits = !place.name.empty() && place.name.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || place.name.size() > 9 || ::stat("/proc/self/fd", &own) != 0 || !SameFile(own, place.directoryStatus)) {
    errno = ENXIO;
    return -1;
  }
  return ::fcntl(std::stoi(place.name), F_DUPFD_CLOEXEC, 0);
}

// Opens the place's existing file for writing where it is, without waiting, so that a pipe nobody
// reads is a failure and not a hang; then waits on writes as usual. -1 with errno, or EXDEV when
// another file was put under the name since it was looked at.
int OpenInPlace(const Place& place) {
  const int follow = place.magic ? 0 : O_NOFOLLOW;
  Descriptor fd(::openat(place.directory.get(), place.name.c_str(), O_WRONLY | O_NONBLOCK | follow | O_CLOEXEC));
  // A socket cannot be opened by its name; one of this process's own descriptors is taken as it
  // is (a standard output that is a socket, named /dev/stdout).
  if (!fd.ok() && errno == ENXIO && place.magic) fd = Descriptor(OwnDescriptorCopy(place));
  if (!fd.ok()) return -1;
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0) return -1;
  if (!SameFile(opened, place.status)) {
    errno = EXDEV;
    return -1;
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return -1;
  return fd.Release();
}

// Every writer that writes a file in place takes this lock first, so that two of them leave the
// one text or the other, never the first's tail after the second's head.
bool LockForWriting(int fd, int& error) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      error = errno;
      return false;
    }
  }
  return true;
}

// Copies the scratch file's size bytes into fd from its start.
bool CopyScratch(int scratch, off_t size, int fd, int& error) {
  std::string buffer(1 << 16, '\0');
  for (off_t offset = 0; offset < size;) {
    const ssize_t n = ::pread(scratch, buffer.data(), buffer.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n == 0 ? EIO : errno;
      return false;
    }
    if (!WriteAll(fd, std::string_view(buffer.data(), static_cast<size_t>(n)), error)) return false;
    offset += n;
  }
  return true;
}

}  // namespace

std::string ShownPath(const std::string& path, const DirectoryHandle& directory) {
  return path.starts_with('/') ? path : directory.shown + path;
}

std::string SystemErrorText(int error, bool reading) {
  switch (error) {
    case ENOENT: return "路徑不存在";
    case ENOTDIR: return "路徑中有一部分不是目錄";
    case EACCES:
    case EPERM: return reading ? "沒有讀取的權限" : "沒有寫入的權限";
    case EROFS: return "檔案系統只可讀取";
    case ENOSPC:
    case EDQUOT: return "磁碟已滿";
    case EISDIR: return "這是一個目錄";
    case ENAMETOOLONG: return "檔名太長";
    case ELOOP: return "符號連結太多層";
    case EIO: return "讀寫錯誤";
    case ENXIO: return "裝置未就緒";
    case EEXIST: return "檔案已經存在";
    case EBUSY:
    case ETXTBSY: return "檔案正被使用";
    case EMFILE:
    case ENFILE: return "開啟的檔案太多";
    case EFBIG: return "檔案太大";
    case ENOMEM: return "記憶體不足";
    case EPIPE: return "接收的一方已關閉";
    case EAGAIN: return "裝置暫時無法接收";
    case ENODEV: return "沒有這個裝置";
    default: return "系統錯誤 " + std::to_string(error);
  }
}

std::string FileFailure::Message() const {
  return (reading ? "無法讀取檔案 " : "無法寫入檔案 ") + file + ": " + reason;
}

FileOutcome<> WriteUtf8Text(const std::string& path, std::string_view utf8, const DirectoryHandle& directory) {
  return WriteFileBytes(path, utf8, directory);
}

FileOutcome<> CheckFileForWriting(const std::string& path, const DirectoryHandle& directory, mode_t* kind) {
  const std::string file = ShownPath(path, directory);
  if (kind) *kind = 0;
  if (path.empty()) return SystemFailure(file, ENOENT);
  Place place;
  if (const Outcome<> walked = Walk(directory, path, false, place); !walked) return Refused(file, walked.failure().message);
  if (!place.exists) return Done{};
  const struct stat& existing = place.status;
  if (kind) *kind = existing.st_mode & S_IFMT;
  if (S_ISDIR(existing.st_mode)) return SystemFailure(file, EISDIR);
  if (!MayUseExisting(place.directoryStatus, existing)) return Refused(file, "共用目錄中他人的檔案，不予寫入");
  if (!place.magic && S_ISREG(existing.st_mode) &&
      ::faccessat(place.directory.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0) {
    return SystemFailure(file, errno);
  }
  return Done{};
}

FileOutcome<> WriteFileBytes(const std::string& path, std::string_view bytes, const DirectoryHandle& directory) {
  FileWriter writer(path, directory);
  writer.Write(bytes);
  return writer.Finish();
}

// How the pieces travel: under a temporary name that replaces the file at the end; into a scratch
// file copied into the file at the end (or straight into it, locked, when there is no scratch
// file); or straight through to a device or pipe.
enum class WriteWay { Failed, Replace, InPlace, Through };

struct FileWriter::Writing {
  std::string file;
  Place place;
  WriteWay way = WriteWay::Failed;
  FileFailure failure;   // why, once way is Failed
  FileOutcome<> outcome;  // once finished
  Descriptor fd;  // the temporary file, or the file itself
  std::string temporary;
  mode_t mode = 0;
  std::unique_ptr<ScratchFile> scratch;
  off_t size = 0;
  bool finished = false;

  void Fail(FileFailure why) {
    failure = std::move(why);
    way = WriteWay::Failed;
  }
  void FailWith(int error) { Fail(SystemFailure(file, error)); }

  // False when the directory takes no new file.
  bool StartReplacing(mode_t newMode) {
    for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
      temporary = TemporaryName();
      fd = Descriptor(::openat(place.directory.get(), temporary.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (!fd.ok() && errno != EEXIST) break;
    }
    if (!fd.ok()) {
      FailWith(errno);
      return false;
    }
    way = WriteWay::Replace;
    mode = newMode;
    return true;
  }

  void StartInPlace() {
    way = WriteWay::InPlace;
    scratch = std::make_unique<ScratchFile>();
    if (scratch->ok()) return;
    scratch.reset();
    int error = 0;
    fd = Descriptor(OpenInPlace(place));
    if (!fd.ok()) return FailOpening(errno);
    if (!LockForWriting(fd.get(), error)) FailWith(error);
  }

  void StartThrough() {
    fd = Descriptor(OpenInPlace(place));
    if (!fd.ok()) return FailOpening(errno);
    way = WriteWay::Through;
  }

  void FailOpening(int error) {
    if (error == EXDEV) return Fail(Refused(file, "檔案剛被換成另一個，未寫入"));
    FailWith(error);
  }

  void Write(std::string_view bytes) {
    int error = 0;
    const int target = scratch ? scratch->descriptor() : fd.get();
    if (!WriteAll(target, bytes, error)) return FailWith(error);
    size += static_cast<off_t>(bytes.size());
  }

  // The scratch file's text into the file, under the lock.
  FileOutcome<> CopyInPlace() {
    int error = 0;
    Descriptor target(OpenInPlace(place));
    if (!target.ok()) {
      FailOpening(errno);
      return failure;
    }
    bool written = LockForWriting(target.get(), error);
    // A regular file written in place cannot be kept whole on failure; a disk too full for the new
    // text at least fails before anything is overwritten where the file system can reserve space.
    if (written && size > 0 && ::fallocate(target.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno == ENOSPC) {
      written = false;
      error = ENOSPC;
    }
    written = written && CopyScratch(scratch->descriptor(), size, target.get(), error);
    if (written && ::ftruncate(target.get(), size) != 0) {
      written = false;
      error = errno;
    }
    return CloseAfter(target, written, error) ? FileOutcome<>() : SystemFailure(file, error);
  }

  FileOutcome<> Finish() {
    finished = true;
    int error = 0;
    switch (way) {
      case WriteWay::Failed:
        break;
      case WriteWay::Replace: {
        bool written = ::fchmod(fd.get(), mode) == 0;
        if (!written) error = errno;
        written = CloseAfter(fd, written, error);
        if (written && ::renameat(place.directory.get(), temporary.c_str(), place.directory.get(), place.name.c_str()) != 0) {
          written = false;
          error = errno;
        }
        if (written) return Done{};
        ::unlinkat(place.directory.get(), temporary.c_str(), 0);
        return SystemFailure(file, error);
      }
      case WriteWay::InPlace:
        if (scratch) return CopyInPlace();
        if (::ftruncate(fd.get(), size) != 0) return SystemFailure(file, errno);
        return CloseAfter(fd, true, error) ? FileOutcome<>() : SystemFailure(file, error);
      case WriteWay::Through:
        return CloseAfter(fd, true, error) ? FileOutcome<>() : SystemFailure(file, error);
    }
    if (!temporary.empty()) ::unlinkat(place.directory.get(), temporary.c_str(), 0);
    return failure;
  }
};

namespace {

void StartWriting(FileWriter::Writing& w, const std::string& path, const DirectoryHandle& directory) {
  w.file = ShownPath(path, directory);
  if (path.empty()) return w.FailWith(ENOENT);
  if (const Outcome<> walked = Walk(directory, path, false, w.place); !walked) {
    return w.Fail(Refused(w.file, walked.failure().message));
  }
  if (!w.place.exists) {
    w.StartReplacing(NewFileMode());
    return;
  }
  const struct stat& existing = w.place.status;
  if (S_ISDIR(existing.st_mode)) return w.FailWith(EISDIR);
  if (!MayUseExisting(w.place.directoryStatus, existing)) return w.Fail(Refused(w.file, "共用目錄中他人的檔案，不予寫入"));
  if (w.place.magic || !S_ISREG(existing.st_mode)) return w.StartThrough();
  // A file the user may not write stays as it is, though the directory would let it be replaced.
  if (::faccessat(w.place.directory.get(), w.place.name.c_str(), W_OK, AT_EACCESS) != 0) return w.FailWith(errno);
  const bool keepLinks = existing.st_nlink > 1 && !IsSharedDirectory(w.place.directoryStatus);
  if (keepLinks || existing.st_uid != ::geteuid()) return w.StartInPlace();
  // A directory that takes no new file still lets its writable files be written.
  if (!w.StartReplacing(existing.st_mode & 07777)) w.StartInPlace();
}

}  // namespace

FileWriter::FileWriter(const std::string& path, const DirectoryHandle& directory) : writing_(std::make_unique<Writing>()) {
  StartWriting(*writing_, path, directory);
}

FileWriter::~FileWriter() {
  if (writing_ && !writing_->finished && writing_->way == WriteWay::Replace) {
    writing_->fd.Close();
    ::unlinkat(writing_->place.directory.get(), writing_->temporary.c_str(), 0);
  }
}

bool FileWriter::Write(std::string_view bytes) {
  if (writing_->way != WriteWay::Failed && !writing_->finished) writing_->Write(bytes);
  return writing_->way != WriteWay::Failed;
}

FileOutcome<> FileWriter::Finish() {
  if (!writing_->finished) writing_->outcome = writing_->Finish();
  return writing_->outcome;
}

bool RemoveFile(const std::string& path, const DirectoryHandle& directory) {
  if (directory.fd == AT_FDCWD) return ::unlink(ShownPath(path, directory).c_str()) == 0;
  return ::unlinkat(directory.fd, path.c_str(), 0) == 0;
}

FileOutcome<std::string> ReadFileBytes(const std::string& path, const DirectoryHandle& directory) {
  std::string bytes;
  const std::string file = ShownPath(path, directory);
  auto fail = [&](std::string reason) -> FileOutcome<std::string> { return FileFailure{file, std::move(reason), true}; };
  if (path.empty()) return fail(SystemErrorText(ENOENT, true));
  Place place;
  if (const Outcome<> walked = Walk(directory, path, true, place); !walked) return fail(walked.failure().message);
  if (!place.exists) return fail(SystemErrorText(ENOENT, true));
  if (S_ISDIR(place.status.st_mode)) return fail(SystemErrorText(EISDIR, true));
  Descriptor fd(::openat(place.directory.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.ok()) return fail(SystemErrorText(errno, true));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(SystemErrorText(errno, true));
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

}  // namespace tavoli
