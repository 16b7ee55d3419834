#include "desktop/devices/output_file.h"

#include <sys/stat.h>

#include <QFile>

namespace tavoli {

FileOutcome<> CheckOutputFile(const QString& path) {
  const std::string file = QFile::encodeName(path).toStdString();
  mode_t kind = 0;
  FileOutcome<> checked = CheckFileForWriting(file, {}, &kind);
  if (!checked) return checked;
  // The writer waits for a pipe's reader (a desktop program must not) and cannot write a socket.
  if (S_ISFIFO(kind)) return FileFailure{file, "這是一個管道，不予寫入"};
  if (S_ISSOCK(kind)) return FileFailure{file, "這是一個通訊端，不予寫入"};
  return checked;
}

}  // namespace tavoli
