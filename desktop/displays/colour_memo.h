#pragma once
// A read-only text view that shows a report text and paints keywords and word pairs of its visible
// lines in the colours of its rules. It stays a plain text view underneath: text can be selected
// and copied, and assistive technology reads it.
#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "almanac/text_file.h"
#include "desktop/pure/colour_rule_tables.h"
#include "desktop/pure/colour_rules.h"
#include "desktop/pure/colour_runs.h"
#include "system/outcome.h"

class QPainter;

namespace tavoli {

class ColourMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ColourMemo(QWidget* parent = nullptr);

  void SetColorRules(ColourRules rules);
  const ColourRules& ColorRules() const { return rules_; }
  // Loads a Big5 text file (path relative to directory); the failure names the file, and leaves
  // the view unchanged.
  Outcome<> LoadFromFile(const std::string& path, const DirectoryHandle& directory = {});
  void SetLines(const QStringList& lines);
  QStringList Lines() const;

  // The runs of the lines now wholly visible, selection and tabs included, in Big5 byte offsets.
  std::vector<ColourRun> VisibleRuns();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void KeepLastLineReachable();
  // The text as Big5 bytes, with the document position of every byte and back.
  void MapText();
  ByteRange ScanRange();
  void PaintRun(QPainter& painter, const ColourRun& run);

  ColourRules rules_;
  std::vector<PreparedRule> prepared_;
  bool textMapped_ = false;
  std::string big5_;                     // the lines joined by "\n"
  std::vector<int> positionOfByte_;      // the document position of the character holding each byte
  std::vector<size_t> byteOfPosition_;   // the first byte of the character at each position
};

}  // namespace tavoli
