#pragma once
// The files the program's exports and prints go into, checked before anything is drawn or written
// (and before a toolkit's dialog opens the name): the safe writer's rules for links and other
// users' files, and no pipe or socket, whose reader could keep the program waiting.
#include <QString>

namespace tavoli {

// "無法寫入檔案 <file>: <reason>" when the program will not write its output to path, else "".
QString OutputFileRefusal(const QString& path);
// The reason alone, as the printer's failure text puts it after the printer's name.
QString OutputFileRefusalReason(const QString& path);

}  // namespace tavoli
