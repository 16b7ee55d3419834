#pragma once
// The files the program's exports and prints go into, checked before anything is drawn or written
// (and before a toolkit's dialog opens the name): the safe writer's rules for links and other
// users' files, and no pipe or socket, whose reader could keep the program waiting.
#include <QString>

#include "system/file_writer.h"

namespace tavoli {

// Done when the program will write its output to path, else the refusal: its Message() as the
// exports tell it, its reason alone as the printer's failure text puts it after the printer.
FileOutcome<> CheckOutputFile(const QString& path);

}  // namespace tavoli
