#include "console/terminal/output_sink.h"

#include <optional>
#include <vector>

#include "almanac/big5.h"
#include "almanac/text_file.h"
#include "core/utf8.h"
#include "system/program_launch.h"

namespace tavoli {
namespace {

inline constexpr int MessageRow = 24;
inline constexpr int PromptRow = 25;
inline constexpr int MessageWidth = 79;

// Everything written so far, as one UTF-8 text.
class CollectingOutput : public TextOutput {
 public:
  void WriteText(std::string_view utf8) override { text_.append(utf8); }
  void WriteLineBreak() override { text_ += "\r\n"; }
  Outcome<> Close() override {
    if (!delivered_) delivered_ = Deliver();
    return *delivered_;
  }

 protected:
  // Sends the collected text on.
  virtual Outcome<> Deliver() = 0;
  // The collected text in Big5, refused when a character has no code.
  Outcome<std::string> EncodedText(const std::string& what) {
    Big5Conversion converted = EncodeBig5(text_);
    if (!converted) return Failure{what + ": " + NoBig5CodeText(converted.failure().character)};
    return *std::move(converted);
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::optional<Outcome<>> delivered_;  // once closed
};

class FileSink : public CollectingOutput {
 public:
  FileSink(std::string path, std::string shownName) : path_(std::move(path)), shownName_(std::move(shownName)) {}

 protected:
  Outcome<> Deliver() override {
    FileOutcome<> written = WriteBig5Text(path_, Text());
    if (!written && !shownName_.empty()) {
      FileFailure named = written.failure();
      named.file = shownName_;
      written = named;
    }
    return OutcomeOf(std::move(written));
  }

 private:
  std::string path_;
  std::string shownName_;
};

class PrinterSink : public CollectingOutput {
 public:
  explicit PrinterSink(std::string program) : program_(std::move(program)) {}

 protected:
  Outcome<> Deliver() override {
    const std::string what = "無法輸出至印字機 prn";
    const Outcome<std::string> bytes = EncodedText(what);
    if (!bytes) return bytes.failure();
    const ProgramRun run = RunWithInput(program_, {}, *bytes);
    switch (run.ending) {
      case ProgramRun::Ending::Exited: break;
      case ProgramRun::Ending::NotFound: return Failure{what + ": 找不到列印程式 " + program_};
      case ProgramRun::Ending::NotStarted:
        return Failure{what + ": 無法執行 " + program_ + " (" + SystemErrorText(run.error) + ")"};
      case ProgramRun::Ending::Killed: return Failure{what + ": " + program_ + " 中途被終止"};
      case ProgramRun::Ending::Failed: return Failure{what + ": " + SystemErrorText(run.error)};
    }
    if (run.exitStatus == 0) return {};
    // lp's own first line says why (no default destination, scheduler not running) and is kept
    // whole on the message row; without one the exit status is all there is to tell.
    if (!run.errorLine.empty()) return Failure{what + ": " + run.errorLine};
    return Failure{what + ": " + program_ + " 拒絕了列印工作 (結束碼 " + std::to_string(run.exitStatus) + ")"};
  }

 private:
  std::string program_;
};

// The characters of a text with their widths; control characters (a typed name may hold any
// byte) become "?" so that they cannot move the cursor.
std::vector<std::string> Glyphs(std::string_view utf8) {
  std::vector<std::string> glyphs;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::string_view glyph = NextGlyph(utf8, pos);
    if (glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x20) glyph = "?";
    glyphs.emplace_back(glyph);
  }
  return glyphs;
}

// The text in at most width cells, so that it never wraps: a text too wide keeps its beginning
// and its end (where the reason stands) around "...".
std::string FitToWidth(std::string_view utf8, int width) {
  const std::vector<std::string> glyphs = Glyphs(utf8);
  int total = 0;
  for (const std::string& g : glyphs) total += GlyphWidth(g);
  std::string fitted;
  if (total <= width) {
    for (const std::string& g : glyphs) fitted += g;
    return fitted;
  }
  const int headWidth = 24;
  int used = 0;
  std::size_t head = 0;
  while (head < glyphs.size() && used + GlyphWidth(glyphs[head]) <= headWidth) used += GlyphWidth(glyphs[head++]);
  int tailUsed = 0;
  std::size_t tail = glyphs.size();
  while (tail > head && used + 3 + tailUsed + GlyphWidth(glyphs[tail - 1]) <= width) {
    tailUsed += GlyphWidth(glyphs[--tail]);
  }
  for (std::size_t i = 0; i < head; ++i) fitted += glyphs[i];
  fitted += "...";
  for (std::size_t i = tail; i < glyphs.size(); ++i) fitted += glyphs[i];
  return fitted;
}

}  // namespace

std::unique_ptr<TextOutput> OpenFileSink(const std::string& path, const std::string& shownName) {
  return std::make_unique<FileSink>(path, shownName);
}

std::unique_ptr<TextOutput> OpenPrinterSink(const std::string& program) {
  return std::make_unique<PrinterSink>(program);
}

std::unique_ptr<TextOutput> OpenOutputSink(const std::string& name) {
  return name.empty() ? OpenPrinterSink() : OpenFileSink(name);
}

bool FinishOutput(ConsoleLayer& console, TextOutput& output) {
  const Outcome<> closed = output.Close();
  if (closed) return true;
  std::string message = closed.failure().message;
  if (message.empty()) message = "輸出失敗";
  console.SetColour(colour::LightGrey);
  for (int row : {MessageRow, PromptRow}) {
    console.MoveCursor(1, row);
    console.WriteBlanks(MessageWidth);
  }
  console.MoveCursor(1, MessageRow);
  console.SetColour(colour::LightRed);
  console.WriteText(FitToWidth(message, MessageWidth));
  console.MoveCursor(1, PromptRow);
  console.SetColour(colour::LightGrey);
  console.WriteText("請按一鍵繼續");
  console.ReadKeyCode();
  return false;
}

}  // namespace tavoli
