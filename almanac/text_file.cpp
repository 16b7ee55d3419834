/*
 * Carries UTF-8 lines to Big5 bytes on disk and back. Writing joins the lines, encodes the whole
 * text and only then calls the file layer, so a character without a Big5 code fails before a byte
 * is written. Reading fetches the bytes, decodes them and cuts the result into lines.
 */
#include "almanac/text_file.h"

#include "almanac/big5.h"

namespace tavoli::internal {

FileOutcome<> WriteBig5TextFile(const std::string& path, const TextLines& lines, const DirectoryHandle& directory) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteBig5Text(path, text, directory);
}

FileOutcome<> WriteBig5Text(const std::string& path, std::string_view utf8, const DirectoryHandle& directory) {
  const Big5Conversion big5 = EncodeBig5(utf8);
  if (!big5) return FileFailure{ShownPath(path, directory), NoBig5CodeText(big5.failure().character), false};
  return WriteFileBytes(path, *big5, directory);
}

FileOutcome<TextLines> ReadBig5TextFile(const std::string& path, const DirectoryHandle& directory) {
  const FileOutcome<std::string> read = ReadFileBytes(path, directory);
  if (!read) return read.failure();
  const Big5Conversion decoded = DecodeBig5(*read);
  if (!decoded) {
    return FileFailure{ShownPath(path, directory),
                       "第 " + std::to_string(decoded.failure().offset) + " 個位元組起不是 Big5 文字", true};
  }
  const std::string& text = *decoded;
  TextLines lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // A CR is dropped only right before the line's end, and end > start keeps an empty line from
    // looking at the byte before it: "a\r\n\nb" gives "a", "" and "b".
    const size_t lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(text.substr(start, lineEnd - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tavoli::internal
