/*
 * Converts text between UTF-8 strings and Qt's UTF-16 strings, line by line and in the same order.
 */
#include "desktop/look/text_lines.h"

namespace tavoli {

// The length is passed explicitly because a string_view need not end in a null character.
QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QStringList ToQStringList(const TextLines& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

TextLines ToTextLines(const QStringList& lines) {
  TextLines text;
  text.reserve(static_cast<size_t>(lines.size()));
  for (const QString& line : lines) text.push_back(line.toStdString());
  return text;
}

}  // namespace tavoli
