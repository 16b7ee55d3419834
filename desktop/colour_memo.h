#pragma once
// A read-only text view that shows a report text and paints keywords and word pairs of its visible
// lines in the colours of its rules.
#include <QPlainTextEdit>
#include <QStringList>
#include <string>

#include "desktop/pure/colour_rules.h"

namespace tavoli {

class TColorMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TColorMemo(QWidget* parent = nullptr);

  void SetColorRules(TDrawRules rules);
  const TDrawRules& ColorRules() const { return rules_; }
  // Loads a Big5 text file; false with the reason (naming the file) in failure, the view unchanged.
  bool LoadFromFile(const std::string& path, QString& failure);
  void SetLines(const QStringList& lines);
  QStringList Lines() const;

 private:
  TDrawRules rules_;
};

}  // namespace tavoli
