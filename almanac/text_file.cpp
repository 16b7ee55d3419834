#include "almanac/text_file.h"

#include "almanac/big5.h"

namespace tavoli::internal {

FileResult WriteBig5TextFile(const std::string& path, const TextLines& lines, const DirectoryHandle& directory) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteBig5Text(path, text, directory);
}

FileResult WriteBig5Text(const std::string& path, std::string_view utf8, const DirectoryHandle& directory) {
  const Big5Conversion big5 = EncodeBig5(utf8);
  if (!big5.ok) return {false, ShownPath(path, directory), NoBig5CodeText(big5.failedCharacter), false};
  return WriteFileBytes(path, big5.text, directory);
}

TextFileContent ReadBig5TextFile(const std::string& path, const DirectoryHandle& directory) {
  TextFileContent content;
  const FileContent read = ReadFileBytes(path, directory);
  content.result = read.result;
  if (!read.result.ok) return content;
  const Big5Conversion utf8 = DecodeBig5(read.bytes);
  if (!utf8.ok) {
    content.result = {false, read.result.file, "第 " + std::to_string(utf8.failedOffset) + " 個位元組起不是 Big5 文字", true};
    return content;
  }
  size_t start = 0;
  while (start < utf8.text.size()) {
    size_t end = utf8.text.find('\n', start);
    if (end == std::string::npos) end = utf8.text.size();
    const size_t lineEnd = end > start && utf8.text[end - 1] == '\r' ? end - 1 : end;
    content.lines.push_back(utf8.text.substr(start, lineEnd - start));
    start = end + 1;
  }
  return content;
}

}  // namespace tavoli::internal
