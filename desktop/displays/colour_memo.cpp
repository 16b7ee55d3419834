/*
 * Shows report text in a plain text view and paints keyword colours over it once the view has
 * drawn itself. Rules are matched on Big5 bytes while Qt counts UTF-16 units, so two tables
 * translate between byte offsets and document positions; they are rebuilt on the first paint or
 * query after the text changes. Each paint finds the runs of the wholly visible lines, then erases
 * and redraws just those pieces. The scroll range is also widened so that the last line can be
 * brought wholly into view.
 */
#include "desktop/displays/colour_memo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "almanac/big5.h"
#include "almanac/text_file.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/line_spacing.h"
#include "desktop/look/text_lines.h"

namespace tavoli {
namespace {

// Stands for a character with no Big5 code: two bytes, as wide as any Chinese character, and
// never part of a Big5 keyword.
constexpr char NoBig5Code[] = "\xFF\xFF";

}  // namespace

ColourMemo::ColourMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // Two pixels between the lines of the fixed-pitch face, which has none of its own.
  SpaceLines(*this, 2);
  setReadOnly(true);
  // Comes after setReadOnly, which sets these flags itself and would leave out selecting by
  // keyboard.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);  // a read-only view: Tab goes on to the next control
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(fonts::CourierNew(12));
  // The whole viewport, since a scroll or a selection change can alter the runs of lines that Qt
  // would not redraw by itself.
  auto repaint = [this] { viewport()->update(); };
  connect(this, &QPlainTextEdit::textChanged, this, [this, repaint] {
    textMapped_ = false;
    repaint();
  });
  connect(this, &QPlainTextEdit::selectionChanged, this, repaint);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
  // The view resets its range whenever it lays out again, which would undo the raised maximum.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ColourMemo::KeepLastLineReachable);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

// Both forms are kept: the prepared rules are matched at each paint, while ScanRange reads
// maxHeight from the first of the plain ones.
void ColourMemo::SetColorRules(ColourRules rules) {
  rules_ = std::move(rules);
  prepared_ = PrepareRules(rules_);
  viewport()->update();
}

Outcome<> ColourMemo::LoadFromFile(const std::string& path, const DirectoryHandle& directory) {
  const FileOutcome<TextLines> content = ReadBig5TextFile(path, directory);
  if (!content) return Failure{content.failure().Message()};
  SetLines(ToQStringList(*content));
  return Done{};
}

void ColourMemo::SetLines(const QStringList& lines) {
  setPlainText(lines.join('\n'));
  KeepLastLineReachable();
}

// The view's own scroll range counts the lines' natural heights and may stop short of the last
// line when the lines stand further apart (and after a change of font, before the lines are laid
// out again): the range is made to reach the first line from which all the rest fit.
void ColourMemo::KeepLastLineReachable() {
  // Counts whole blocks upwards from the last until the next would not fit. Ten blocks of 20
  // pixels in a view of 90: four fit, so first ends at 6 and the scroll bar must reach 6.
  if (!isVisible()) return;
  const int height = viewport()->height();
  int first = document()->blockCount();
  int needed = 0;
  for (QTextBlock block = document()->lastBlock(); block.isValid(); block = block.previous()) {
    const int blockHeight = static_cast<int>(std::ceil(blockBoundingRect(block).height()));
    if (needed + blockHeight > height) break;
    needed += blockHeight;
    --first;
  }
  QScrollBar* bar = verticalScrollBar();
  // Only ever raised here. setMaximum emits rangeChanged and so calls this method again; that call
  // finds the maximum high enough and stops.
  if (first > bar->maximum()) bar->setMaximum(first);
}

QStringList ColourMemo::Lines() const { return toPlainText().split('\n'); }

// For "A中\nB" the bytes are 41 A4 A4 0A 42: positionOfByte_ becomes 0 1 1 2 3 and a closing 4,
// byteOfPosition_ becomes 0 1 3 4 5. A character without a Big5 code still takes two bytes, so
// both tables stay in step with the text.
void ColourMemo::MapText() {
  if (textMapped_) return;
  const QString text = toPlainText();
  big5_.clear();
  positionOfByte_.clear();
  byteOfPosition_.assign(static_cast<size_t>(text.size()) + 1, 0);
  auto append = [this](int position, const std::string& bytes) {
    big5_ += bytes;
    positionOfByte_.insert(positionOfByte_.end(), bytes.size(), position);
  };
  // The bound includes text.size(), so that an empty text, or the empty line after a final line
  // break, also gets its entry in byteOfPosition_.
  for (qsizetype lineStart = 0; lineStart <= text.size();) {
    qsizetype lineEnd = text.indexOf('\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    const QString line = text.mid(lineStart, lineEnd - lineStart);
    // Converted as a whole first; only when that fails is the line converted character by
    // character, so one character without a code does not cost the others theirs.
    const Big5Conversion whole = EncodeBig5(line.toStdString());
    size_t wholeAt = 0;
    for (qsizetype i = 0; i < line.size();) {
      const int position = static_cast<int>(lineStart + i);
      const qsizetype units = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate() ? 2 : 1;
      std::string bytes;
      if (whole) {
        // One character of the line is one Big5 character: a lead byte takes a trail byte.
        const std::string& wholeText = *whole;
        const auto lead = wholeAt < wholeText.size() ? static_cast<unsigned char>(wholeText[wholeAt]) : 0;
        bytes = wholeAt < wholeText.size() ? wholeText.substr(wholeAt, lead >= 0x81 && lead <= 0xFE ? 2 : 1)
                                           : std::string(NoBig5Code);
        wholeAt += bytes.size();
      } else {
        const Big5Conversion one = EncodeBig5(line.mid(i, units).toStdString());
        bytes = one ? *one : std::string(NoBig5Code);
      }
      byteOfPosition_[static_cast<size_t>(position)] = big5_.size();
      // Both halves of a surrogate pair lead to the same first byte.
      if (units == 2) byteOfPosition_[static_cast<size_t>(position) + 1] = big5_.size();
      append(position, bytes);
      i += units;
    }
    byteOfPosition_[static_cast<size_t>(lineEnd)] = big5_.size();
    if (lineEnd < text.size()) append(static_cast<int>(lineEnd), "\n");
    lineStart = lineEnd + 1;
  }
  // One entry past the last byte, so that an offset equal to the size of big5_ can still be looked
  // up.
  positionOfByte_.push_back(static_cast<int>(text.size()));
  textMapped_ = true;
}

ByteRange ColourMemo::ScanRange() {
  QTextBlock block = firstVisibleBlock();
  if (!block.isValid()) return {};
  const int firstLine = block.blockNumber();
  const QPointF offset = contentOffset();
  const qreal viewBottom = viewport()->height();
  int firstPartlyVisible = document()->blockCount();
  for (; block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) continue;
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    // Measured to the bottom of the last text line, not of the block, so that space below the text
    // does not make a line count as cut off.
    const qreal bottom = blockBoundingGeometry(block).translated(offset).top() + layout->position().y() +
                         last.y() + last.height();
    if (bottom > viewBottom) {
      firstPartlyVisible = block.blockNumber();
      break;
    }
  }
  const int keyMaxHeight = rules_.empty() ? 1 : rules_.front().maxHeight;
  return LineScanRange(big5_, firstLine, firstPartlyVisible, keyMaxHeight);
}

std::vector<ColourRun> ColourMemo::VisibleRuns() {
  // Must come first: ScanRange reads big5_, and the selection below is looked up in
  // byteOfPosition_.
  MapText();
  const ByteRange scan = ScanRange();
  RunOptions options;
  const QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) {
    options.selection = {byteOfPosition_[static_cast<size_t>(cursor.selectionStart())],
                         byteOfPosition_[static_cast<size_t>(cursor.selectionEnd())]};
  }
  options.tabsAccepted = !isReadOnly() && !tabChangesFocus();
  return FindColourRuns(prepared_, big5_, scan, options);
}

void ColourMemo::PaintRun(QPainter& painter, const ColourRun& run) {
  const int first = positionOfByte_[run.start];
  // Through the whole character that holds the run's last byte; a line break is not drawn.
  const int last = positionOfByte_[run.end];
  const bool pair = document()->characterAt(last).isHighSurrogate() && document()->characterAt(last + 1).isLowSurrogate();
  const int end = last + (pair ? 2 : 1);
  const QPointF offset = contentOffset();
  const QColor background = palette().color(QPalette::Base);
  // A run may cross line breaks, so each block paints its own share, and each laid-out line within
  // it.
  for (QTextBlock block = document()->findBlock(first); block.isValid() && block.position() < end;
       block = block.next()) {
    const int blockStart = block.position();
    const int from = std::max(first, blockStart) - blockStart;
    const int to = std::min(end, blockStart + block.length() - 1) - blockStart;  // without the break
    if (to <= from) continue;
    const QTextLayout* layout = block.layout();
    const QPointF origin = blockBoundingGeometry(block).translated(offset).topLeft() + layout->position();
    if (origin.y() > viewport()->height()) break;
    const QString text = block.text();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const int lineFrom = std::max(from, line.textStart());
      const int lineTo = std::min(to, line.textStart() + line.textLength());
      if (lineTo <= lineFrom) continue;
      const qreal left = origin.x() + line.cursorToX(lineFrom);
      const qreal right = origin.x() + line.cursorToX(lineTo);
      const qreal top = origin.y() + line.y();
      // The view has already drawn this text in its own colour; without the fill, the smoothed
      // edges of those glyphs would show around the new ones. Position and baseline come from the
      // same layout, so the text lands exactly where it was.
      painter.fillRect(QRectF(left, top, right - left, line.height()), background);
      painter.setPen(ToQColor(run.colour));
      painter.drawText(QPointF(left, top + line.ascent()), text.mid(lineFrom, lineTo - lineFrom));
    }
  }
}

void ColourMemo::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (prepared_.empty() || !isEnabled() || !isVisible()) return;
  const std::vector<ColourRun> runs = VisibleRuns();
  if (runs.empty()) return;
  QPainter painter(viewport());
  painter.setFont(document()->defaultFont());
  // The caret shows through, blinking as the view draws it.
  QRegion clip = event->region();
  if (hasFocus()) clip -= cursorRect();
  painter.setClipRegion(clip);
  for (const ColourRun& run : runs) {
    // The base view has already drawn the selection and the tabs; these runs are in the list for
    // callers of VisibleRuns.
    if (run.zOrder == SelectionZOrder || run.zOrder == TabZOrder) continue;
    PaintRun(painter, run);
  }
}

void ColourMemo::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  KeepLastLineReachable();
  viewport()->update();  // another line may now be whole, or no longer
}

void ColourMemo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  // Another font changes the line heights, and with them the number of lines that fit.
  if (event->type() == QEvent::FontChange) KeepLastLineReachable();
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::EnabledChange)
    viewport()->update();
}

}  // namespace tavoli
