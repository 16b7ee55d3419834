/*
 * Shows a list of lines as one newline-joined text in a read-only editor and splits it back on
 * request.
 */
#include "desktop/colour_memo.h"

#include "almanac/text_file.h"

namespace tavoli {

TColorMemo::TColorMemo(QWidget* parent) : QPlainTextEdit(parent) { setReadOnly(true); }

void TColorMemo::SetColorRules(TDrawRules rules) { rules_ = std::move(rules); }

bool TColorMemo::LoadFromFile(const std::string& path, QString& failure) {
  // The whole file is read before the view is touched, so a failed read costs nothing already
  // shown.
  const TextFileContent content = ReadBig5TextFile(path);
  if (!content.result.ok) {
    failure = QString::fromStdString(content.result.Message());
    return false;
  }
  QStringList lines;
  for (const std::string& line : content.lines) lines << QString::fromStdString(line);
  SetLines(lines);
  return true;
}

void TColorMemo::SetLines(const QStringList& lines) { setPlainText(lines.join('\n')); }

// An empty view gives one empty line, not an empty list.
QStringList TColorMemo::Lines() const { return toPlainText().split('\n'); }

}  // namespace tavoli
