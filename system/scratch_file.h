#pragma once
// A file without a name in the system's temporary directory, gone when it is closed: what a
// started program reads, or what it says on its error output.
#include <cstdio>
#include <string>
#include <string_view>

namespace tavoli {

class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // False when no file could be made; error() then says why.
  bool ok() const { return file_ != nullptr; }
  int error() const { return error_; }
  int descriptor() const;
  // Writes bytes and goes back to the start, for a program to read; false with the error.
  bool Fill(std::string_view bytes, int& error);
  // The first line written to the file (without its line end), at most `limit` bytes of it.
  std::string FirstLine(std::size_t limit = 159) const;

 private:
  std::FILE* file_;
  int error_ = 0;
};

}  // namespace tavoli
