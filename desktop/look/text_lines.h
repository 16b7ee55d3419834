#pragma once
// The almanac's texts (UTF-8 lines) as the windows hold them, and back.
#include <QString>
#include <QStringList>
#include <string_view>

#include "almanac/text_format.h"

namespace tavoli {

QString ToQString(std::string_view utf8);
QStringList ToQStringList(const TextLines& lines);
TextLines ToTextLines(const QStringList& lines);

}  // namespace tavoli
