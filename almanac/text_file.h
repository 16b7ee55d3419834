#pragma once
// Text files of the almanac: Big5 bytes, every line ended by CR LF. A file is written whole under
// a temporary name beside it and then renamed over the old one, so a failure never leaves a
// half-written file behind and never harms the file that was there.
#include <string>

#include "almanac/text_format.h"

namespace tavoli {

struct FileResult {
  bool ok = false;
  std::string file;    // the file meant
  std::string reason;  // the system's reason (strerror), or the character that has no Big5 code
  // "無法寫入檔案 <file>：<reason>" for a failure, "" otherwise.
  std::string Message() const;
};

FileResult WriteBig5TextFile(const std::string& path, const TextLines& lines);

struct TextFileContent {
  FileResult result;
  TextLines lines;  // UTF-8, without line ends
};

// Reads a Big5 file back into UTF-8 lines; CR LF, and a lone LF, end a line.
TextFileContent ReadBig5TextFile(const std::string& path);

}  // namespace tavoli
