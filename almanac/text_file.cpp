#include "almanac/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "almanac/big5.h"

namespace tavoli {
namespace {

// Links followed at the most before the name counts as a loop.
inline constexpr int MaxLinkHops = 40;

FileResult Failure(const std::string& file, std::string reason) { return {false, file, std::move(reason), false}; }

FileResult SystemFailure(const std::string& file, int error) { return Failure(file, SystemErrorText(error)); }

FileResult Written(const std::string& file) { return {true, file, {}, false}; }

bool WriteAll(int fd, std::string_view bytes, int& error) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n == 0 ? EIO : errno;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Closes fd; a failed close after a good write is the failure.
bool CloseAfter(int fd, bool written, int& error) {
  if (::close(fd) != 0 && written) {
    error = errno;
    return false;
  }
  return written;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name at the end of path's chain of symbolic links, whether or not a file stands there;
// false with error ELOOP for a chain that does not end.
bool FollowLinks(const std::string& path, std::string& target, int& error) {
  target = path;
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    link.resize(static_cast<size_t>(n));
    target = !link.empty() && link[0] == '/' ? link : DirectoryOf(target) + link;
  }
  error = ELOOP;
  return false;
}

// A device, a pipe, or a regular file whose links and owner must stay: written where it is.
// Opened without waiting, so that a pipe nobody reads is a failure and not a hang.
FileResult WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes, bool regular) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return SystemFailure(path, errno);
  int error = 0;
  const int flags = ::fcntl(fd, F_GETFL);
  bool written = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
  if (!written) error = errno;
  // A regular file written in place cannot be kept whole on failure; a disk too full for the new
  // text at least fails before anything is overwritten where the file system can reserve space.
  if (written && regular && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno == ENOSPC) {
    written = false;
    error = ENOSPC;
  }
  written = written && WriteAll(fd, bytes, error);
  if (written && regular && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    written = false;
    error = errno;
  }
  return CloseAfter(fd, written, error) ? Written(path) : SystemFailure(path, error);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

// Written whole under a temporary name in the target's directory, then renamed over it.
// `mode` is given to the new file. Sets cannotCreate when the directory refused the temporary file.
FileResult ReplaceWhole(const std::string& path, const std::string& target, std::string_view bytes, mode_t mode,
                        bool& cannotCreate) {
  std::string temporary = DirectoryOf(target) + ".tavoli-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    cannotCreate = true;
    return SystemFailure(path, errno);
  }
  int error = 0;
  bool written = WriteAll(fd, bytes, error);
  if (written && ::fchmod(fd, mode) != 0) {
    written = false;
    error = errno;
  }
  written = CloseAfter(fd, written, error);
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return SystemFailure(path, error);
  }
  return Written(path);
}

}  // namespace

FileResult WriteTextBytes(const std::string& path, std::string_view bytes);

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
    default: return "系統錯誤 " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

std::string FileResult::Message() const {
  if (ok) return {};
  return (reading ? "無法讀取檔案 " : "無法寫入檔案 ") + file + ": " + reason;
}

FileResult WriteBig5TextFile(const std::string& path, const TextLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteBig5Text(path, text);
}

FileResult WriteBig5Text(const std::string& path, std::string_view utf8) {
  const Big5Conversion big5 = EncodeBig5(utf8);
  if (!big5.ok) return Failure(path, NoBig5CodeText(big5.failedCharacter));
  return WriteTextBytes(path, big5.text);
}

FileResult WriteUtf8Text(const std::string& path, std::string_view utf8) { return WriteTextBytes(path, utf8); }

// The bytes as they are, by the rules of the header.
FileResult WriteTextBytes(const std::string& path, std::string_view bytes) {
  if (path.empty()) return SystemFailure(path, ENOENT);
  std::string target;
  int error = 0;
  if (!FollowLinks(path, target, error)) return SystemFailure(path, error);

  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) {
    bool cannotCreate = false;
    return ReplaceWhole(path, target, bytes, NewFileMode(), cannotCreate);
  }
  if (S_ISDIR(existing.st_mode)) return SystemFailure(path, EISDIR);
  if (!S_ISREG(existing.st_mode)) return WriteInPlace(path, target, bytes, false);
  // A file the user may not write stays as it is, though the directory would let it be replaced.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return SystemFailure(path, errno);
  if (existing.st_nlink > 1 || existing.st_uid != ::geteuid()) return WriteInPlace(path, target, bytes, true);
  bool cannotCreate = false;
  FileResult replaced = ReplaceWhole(path, target, bytes, existing.st_mode & 07777, cannotCreate);
  // A directory that takes no new file still lets its writable files be written.
  if (!replaced.ok && cannotCreate) return WriteInPlace(path, target, bytes, true);
  return replaced;
}

TextFileContent ReadBig5TextFile(const std::string& path) {
  TextFileContent content;
  auto fail = [&](std::string reason) {
    content.result = Failure(path, std::move(reason));
    content.result.reading = true;
    return content;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(SystemErrorText(errno, true));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return fail(SystemErrorText(error, true));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  const Big5Conversion utf8 = DecodeBig5(bytes);
  if (!utf8.ok) return fail("第 " + std::to_string(utf8.failedOffset) + " 個位元組起不是 Big5 文字");
  size_t start = 0;
  while (start < utf8.text.size()) {
    size_t end = utf8.text.find('\n', start);
    if (end == std::string::npos) end = utf8.text.size();
    const size_t lineEnd = end > start && utf8.text[end - 1] == '\r' ? end - 1 : end;
    content.lines.push_back(utf8.text.substr(start, lineEnd - start));
    start = end + 1;
  }
  content.result = Written(path);
  return content;
}

}  // namespace tavoli
