#include "desktop/look/text_lines.h"

namespace tavoli {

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
