#include "desktop/devices/output_file.h"

#include <sys/stat.h>

#include <QFile>

#include "system/file_writer.h"

namespace tavoli {

namespace {

FileResult Checked(const QString& path) {
  mode_t kind = 0;
  FileResult checked = CheckFileForWriting(QFile::encodeName(path).toStdString(), {}, &kind);
  if (!checked.ok) return checked;
  // The writer waits for a pipe's reader (a desktop program must not) and cannot write a socket.
  if (S_ISFIFO(kind)) return {false, checked.file, "這是一個管道，不予寫入", false};
  if (S_ISSOCK(kind)) return {false, checked.file, "這是一個通訊端，不予寫入", false};
  return checked;
}

}  // namespace

QString OutputFileRefusal(const QString& path) { return QString::fromStdString(Checked(path).Message()); }

QString OutputFileRefusalReason(const QString& path) { return QString::fromStdString(Checked(path).reason); }

}  // namespace tavoli
