#pragma once
// The program's icon: a calendar leaf with "曆", drawn rather than loaded so the program needs no
// resource files.
#include <QPixmap>

namespace tavoli {

QPixmap ProgramIcon(int size = 32);

}  // namespace tavoli
