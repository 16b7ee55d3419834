/*
 * Holds bytes in an unnamed temporary file, working on its descriptor rather than through stdio,
 * so no buffered data can lag behind. Fill writes and rewinds for a reader, while FirstLine reads
 * by position and leaves the offset alone. If creation fails, the errno kept by the constructor is
 * what Fill reports.
 */
#include "system/scratch_file.h"

#include <unistd.h>

#include <cerrno>

#include "system/write_all.h"

namespace tavoli {

ScratchFile::ScratchFile() : file_(std::tmpfile()) {
  if (file_ == nullptr) error_ = errno;
}

ScratchFile::~ScratchFile() {
  if (file_ != nullptr) std::fclose(file_);
}

int ScratchFile::descriptor() const { return file_ != nullptr ? fileno(file_) : -1; }

bool ScratchFile::Fill(std::string_view bytes, int& error) {
  if (file_ == nullptr) {
    error = error_;
    return false;
  }
  if (!WriteAll(descriptor(), bytes, error)) return false;
  if (::lseek(descriptor(), 0, SEEK_SET) != 0) {
    error = errno;
    return false;
  }
  return true;
}

std::string ScratchFile::FirstLine(std::size_t limit) const {
  if (file_ == nullptr) return {};
  std::string line;
  char buffer[256];
  for (off_t offset = 0; line.size() < limit;) {
    const ssize_t n = ::pread(descriptor(), buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    offset += n;
    line.append(buffer, static_cast<std::size_t>(n));
    if (line.find('\n') != std::string::npos) break;
  }
  const std::size_t end = line.find('\n');
  if (end != std::string::npos) line.resize(end);
  // Whole blocks of up to 256 bytes are appended, so line can overshoot: with limit 159, a
  // 200-byte line is cut here.
  if (line.size() > limit) line.resize(limit);
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace tavoli
