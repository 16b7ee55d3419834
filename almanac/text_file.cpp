#include "almanac/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "almanac/big5.h"

namespace tavoli {
namespace {

FileResult Failure(const std::string& file, std::string reason) { return {false, file, std::move(reason)}; }

FileResult SystemFailure(const std::string& file, int error) { return Failure(file, std::strerror(error)); }

bool WriteAll(int fd, const std::string& bytes, int& error) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Opens a new file beside path under a name no other file has; -1 with error set on failure.
int CreateTemporaryBeside(const std::string& path, std::string& temporary, int& error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = errno;
  return -1;
}

}  // namespace

std::string FileResult::Message() const { return ok ? std::string() : "無法寫入檔案 " + file + "：" + reason; }

FileResult WriteBig5TextFile(const std::string& path, const TextLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  Big5Conversion big5 = EncodeBig5(text);
  if (!big5.ok) return Failure(path, "\"" + big5.failedCharacter + "\" has no Big5 code");

  std::string temporary;
  int error = 0;
  int fd = CreateTemporaryBeside(path, temporary, error);
  if (fd < 0) return SystemFailure(path, error);
  bool written = WriteAll(fd, big5.text, error);
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return SystemFailure(path, error);
  }
  return {true, path, {}};
}

TextFileContent ReadBig5TextFile(const std::string& path) {
  TextFileContent content;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    content.result = SystemFailure(path, errno);
    return content;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      content.result = SystemFailure(path, errno);
      ::close(fd);
      return content;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  Big5Conversion utf8 = DecodeBig5(bytes);
  if (!utf8.ok) {
    content.result = Failure(path, "not Big5 text at byte " + std::to_string(utf8.failedOffset));
    return content;
  }
  size_t start = 0;
  while (start < utf8.text.size()) {
    size_t end = utf8.text.find('\n', start);
    if (end == std::string::npos) end = utf8.text.size();
    size_t lineEnd = end > start && utf8.text[end - 1] == '\r' ? end - 1 : end;
    content.lines.push_back(utf8.text.substr(start, lineEnd - start));
    start = end + 1;
  }
  content.result = {true, path, {}};
  return content;
}

}  // namespace tavoli
