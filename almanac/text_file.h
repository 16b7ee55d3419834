#pragma once
// Text files of the almanac: Big5 bytes, every line ended by CR LF, written and read by the safe
// file writer (system/file_writer.h).
#include <string>
#include <string_view>

#include "almanac/text_format.h"
#include "system/file_writer.h"

namespace tavoli::internal {

// path is relative to directory (an absolute path ignores it).
FileOutcome<> WriteBig5TextFile(const std::string& path, const TextLines& lines, const DirectoryHandle& directory = {});
// utf8 as it stands, with its own line ends, in Big5.
FileOutcome<> WriteBig5Text(const std::string& path, std::string_view utf8, const DirectoryHandle& directory = {});

// Reads a Big5 file back into UTF-8 lines (without their ends); CR LF, and a lone LF, end a line.
// Links are followed under the same rule as for writing.
FileOutcome<TextLines> ReadBig5TextFile(const std::string& path, const DirectoryHandle& directory = {});

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
