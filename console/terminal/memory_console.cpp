/*
 * Plays a queue of scripted keys against a grid of cells and records what the running screen does.
 * Written text is split into glyphs, and PutGlyph and NextRow keep the cursor on the grid and the
 * halves of wide characters consistent. Both ways of reading take their codes from NextCode, which
 * does not wait, so the script must be queued before the screen reads. Outputs write into a vector
 * shared with the console, so their text can be read after they are gone.
 */
#include "console/terminal/memory_console.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "almanac/text_file.h"
#include "console/terminal/line_editor.h"
#include "core/utf8.h"

namespace tavoli {

namespace {

// Reads allowed after the script ran out before a test is taken to be stuck in a loop.
constexpr int ReadsAllowedAfterScript = 2000;

// Cells lie row by row from index 0: column 1 of row 2 is cell 80.
int CellIndex(int column, int row) { return (row - 1) * ScreenColumns + (column - 1); }
bool OnScreen(int column, int row) {
  return column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows;
}

class MemoryTextOutput : public TextOutput {
 public:
  MemoryTextOutput(std::shared_ptr<std::vector<MemoryConsole::CapturedOutput>> outputs,
                   std::size_t index, bool failed, std::string name)
      : outputs_(std::move(outputs)), index_(index), failed_(failed), name_(std::move(name)) {}
  void WriteText(std::string_view utf8) override {
    // A failed output drops its text without a word; the failure comes out at Close.
    if (!failed_) (*outputs_)[index_].text.append(utf8);
  }
  void WriteLineBreak() override { WriteText("\r\n"); }
  Outcome<> Close() override {
    if (!failed_) {
      (*outputs_)[index_].closed = true;
      return {};
    }
    // The texts of the real outputs for a device that is not ready.
    if (name_.empty()) return Failure{"無法輸出至印字機 prn: " + SystemErrorText(ENXIO)};
    return Failure{FileFailure{name_, SystemErrorText(ENXIO)}.Message()};
  }

 private:
  std::shared_ptr<std::vector<MemoryConsole::CapturedOutput>> outputs_;
  // A position rather than a reference, since a later push_back may move the elements. Not used
  // when failed_ is set.
  std::size_t index_;
  bool failed_;
  std::string name_;
};

}  // namespace

ScreenImage::ScreenImage() = default;

const ScreenImage::Cell& ScreenImage::At(int column, int row) const {
  static const Cell outside;
  return OnScreen(column, row) ? cells_[CellIndex(column, row)] : outside;
}

ScreenImage::Cell& ScreenImage::At(int column, int row) {
  static Cell outside;
  // Off-screen writes land in this one shared cell, wiped at each call so that a later caller does
  // not see them.
  outside = Cell{};
  return OnScreen(column, row) ? cells_[CellIndex(column, row)] : outside;
}

std::string ScreenImage::Text(int row, int from, int to) const {
  std::string text;
  // The second half of a wide character adds nothing, so a range that starts on one leaves that
  // character out.
  for (int column = from; column <= to; ++column) text += At(column, row).glyph;
  return text;
}

std::string ScreenImage::RowText(int row) const {
  std::string text = Text(row, 1, ScreenColumns);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which empties the text.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int ScreenImage::FindInRow(int row, std::string_view utf8) const {
  for (int column = 1; column <= ScreenColumns; ++column) {
    // Text taken from a second half begins with the next character, so a match here would be
    // reported one column too early.
    if (At(column, row).glyph.empty()) continue;
    if (Text(row, column, ScreenColumns).starts_with(utf8)) return column;
  }
  return 0;
}

int ScreenImage::FindRow(std::string_view utf8) const {
  for (int row = 1; row <= ScreenRows; ++row) {
    if (RowText(row).find(utf8) != std::string::npos) return row;
  }
  return 0;
}

std::string ScreenImage::Dump() const {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) text += RowText(row) + "\n";
  return text;
}

void ScreenImage::Clear(int colour) {
  for (Cell& cell : cells_) cell = Cell{" ", colour};
}

void ScreenImage::ScrollUp(int colour) {
  // The rows overlap, which a forward move allows because the target starts before the source. The
  // last row is left moved-from until the fill.
  std::move(cells_.begin() + ScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - ScreenColumns, cells_.end(), Cell{" ", colour});
}

MemoryConsole::MemoryConsole()
    : outputs_(std::make_shared<std::vector<CapturedOutput>>()) {}

void MemoryConsole::Type(std::string_view typed) {
  // The cast keeps UTF-8 bytes in 128..255 where char is signed.
  for (char c : typed) keys_.push_back({static_cast<unsigned char>(c), -1});
}

void MemoryConsole::TypeLine(std::string_view typed) {
  Type(typed);
  PressKey(keycode::Enter);
}

void MemoryConsole::PressKey(int code) { keys_.push_back({code & 0xFF, -1}); }

void MemoryConsole::PressExtendedKey(int code) {
  PressKey(0);
  PressKey(code);
}

void MemoryConsole::PressKeyAfterPolls(int code, int polls) {
  // A negative count would mark the key as unseen by KeyWaiting, so it becomes 0: seen at the
  // first poll.
  keys_.push_back({code & 0xFF, polls < 0 ? 0 : polls});
}

const ScreenImage* MemoryConsole::LastReadShowing(std::string_view utf8) const {
  for (auto it = reads_.rbegin(); it != reads_.rend(); ++it) {
    // The pointer holds until the next read that keeps its image, which may reallocate reads_.
    if (it->FindRow(utf8) != 0) return &*it;
  }
  return nullptr;
}

void MemoryConsole::ClearScreen() {
  screen_.Clear(colour_);
  column_ = 1;
  row_ = 1;
}

void MemoryConsole::MoveCursor(int column, int row) {
  // Ignoring such a move keeps the cursor on the grid, as PutGlyph expects.
  if (!OnScreen(column, row)) return;
  column_ = column;
  row_ = row;
}

void MemoryConsole::SetColour(int colour) { colour_ = colour & 0x0F; }

void MemoryConsole::NextRow() {
  column_ = 1;
  if (++row_ > ScreenRows) {
    screen_.ScrollUp(colour_);
    ++scrolls_;
    row_ = ScreenRows;
  }
}

void MemoryConsole::PutGlyph(std::string_view glyph, int width) {
  // Two cells do not fit in column 80: the blank fills it, and the inner call moves the cursor to
  // column 1 of the next row.
  if (width == 2 && column_ == ScreenColumns) PutGlyph(" ", 1);
  // Writing over half of a Chinese character leaves a blank in its other half.
  if (screen_.At(column_, row_).glyph.empty() && column_ > 1) screen_.At(column_ - 1, row_).glyph.assign(1, ' ');
  // An empty glyph at this column is a second half about to lose its first. With a wide character
  // in columns 10 and 11, a narrow one written at 10 finds column 11 empty and blanks it.
  int after = column_ + width;
  if (after <= ScreenColumns && screen_.At(after, row_).glyph.empty()) screen_.At(after, row_).glyph.assign(1, ' ');
  screen_.At(column_, row_) = ScreenImage::Cell{std::string(glyph), colour_};
  if (width == 2) screen_.At(column_ + 1, row_) = ScreenImage::Cell{"", colour_};
  column_ = after;
  // Wraps at once rather than at the next glyph, which LineEditor's Backspace relies on when it
  // counts cells back from the cursor.
  if (column_ > ScreenColumns) NextRow();
}

void MemoryConsole::WriteText(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::string_view glyph = NextGlyph(utf8, pos);
    if (glyph == "\a") {
      ++bells_;
    } else if (glyph == "\n") {
      // This also returns to column 1, so "\r\n" makes one line break, its "\r" being passed over
      // below.
      NextRow();
    } else if (glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x20) {
      // Other control characters take no cell.
    } else {
      PutGlyph(glyph, GlyphWidth(glyph));
    }
  }
}

void MemoryConsole::WriteLineBreak() { NextRow(); }

int MemoryConsole::NextCode() {
  if (keys_.empty()) {
    exhausted_ = true;
    // Keys queued later do not reset this count; read 2001 past the end aborts.
    if (++readsAfterExhausted_ > ReadsAllowedAfterScript) {
      std::fprintf(stderr, "MemoryConsole: the screen keeps reading keys after the script ended\n%s",
                   screen_.Dump().c_str());
      std::abort();
    }
    return keycode::Escape;
  }
  int code = keys_.front().code;
  keys_.pop_front();
  return code;
}

int MemoryConsole::ReadKeyCode() {
  if (keepReads_) reads_.push_back(screen_);
  int code = NextCode();
  // The second code is returned alone, so the caller cannot tell it from a plain key with that
  // code. A script ending after the 0 gives Escape.
  if (code == 0) code = NextCode();
  return code;
}

bool MemoryConsole::KeyWaiting() {
  ++polls_;
  // Looks at the front key alone: one queued by PressKeyAfterPolls stays hidden while a plain key
  // is ahead of it.
  if (keys_.empty() || keys_.front().pollsBeforeSeen < 0) return false;
  // With a count of 2, two calls answer false and the third true; the key stays queued until it is
  // read.
  if (keys_.front().pollsBeforeSeen > 0) {
    --keys_.front().pollsBeforeSeen;
    return false;
  }
  return true;
}

std::string MemoryConsole::ReadLineText() {
  if (keepReads_) reads_.push_back(screen_);
  LineEditor editor(*this);
  for (;;) {
    // A line whose script ends before ENTER is dropped, though its echo stays on the screen.
    if (keys_.empty()) {
      NextCode();  // counts the read and marks the script used up
      return {};
    }
    int code = NextCode();
    if (code == keycode::Enter) return editor.Finish();
    if (code == 0) {  // an extended key does nothing in a typed line
      // Takes the second code away, or it would be typed as a character.
      if (!keys_.empty()) NextCode();
      continue;
    }
    if (code == keycode::Backspace || code == 127) {
      editor.Backspace();
      continue;
    }
    if (code < 0x20) continue;
    std::string glyph(1, static_cast<char>(code));
    // The bytes after a lead byte join it only while they continue its character, as the
    // terminal's key reader has it: a broken character never takes the key after it.
    for (int more = Utf8SequenceLength(static_cast<unsigned char>(code)) - 1;
         more > 0 && !keys_.empty() && IsContinuationByte(static_cast<unsigned char>(keys_.front().code)); --more) {
      glyph += static_cast<char>(NextCode());
    }
    editor.Type(glyph);
  }
}

std::unique_ptr<TextOutput> MemoryConsole::OpenOutputText(const std::string& name) {
  // Index 0 is a filler here, and the attempt leaves no entry in Outputs.
  if (failOutputs_) return std::make_unique<MemoryTextOutput>(outputs_, 0, true, name);
  outputs_->push_back(CapturedOutput{name, {}, false});
  return std::make_unique<MemoryTextOutput>(outputs_, outputs_->size() - 1, false, name);
}

}  // namespace tavoli
