#pragma once
// The almanac's texts (UTF-8 lines) as the windows hold them, and back.
#include <QStringList>

#include "almanac/text_format.h"

namespace tavoli {

QStringList ToQStringList(const TextLines& lines);
TextLines ToTextLines(const QStringList& lines);

}  // namespace tavoli
