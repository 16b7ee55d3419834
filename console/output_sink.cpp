#include "console/output_sink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "almanac/big5.h"
#include "almanac/text_file.h"
#include "core/utf8.h"

extern char** environ;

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
  bool Close() override {
    if (!closed_) {
      closed_ = true;
      arrived_ = Deliver();
    }
    return arrived_;
  }
  std::string FailureText() const override { return failure_; }

 protected:
  // Sends the collected text on; on failure sets failure_ and answers false.
  virtual bool Deliver() = 0;
  // The collected text in Big5, or nothing (with failure_ set) when a character has no code.
  bool EncodedText(const std::string& what, std::string& bytes) {
    Big5Conversion converted = EncodeBig5(text_);
    if (!converted.ok) {
      failure_ = what + ": " + NoBig5CodeText(converted.failedCharacter);
      return false;
    }
    bytes = std::move(converted.text);
    return true;
  }
  const std::string& Text() const { return text_; }
  std::string failure_;

 private:
  std::string text_;
  bool closed_ = false;
  bool arrived_ = false;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

class FileSink : public CollectingOutput {
 public:
  FileSink(std::string path, std::string shownName) : path_(std::move(path)), shownName_(std::move(shownName)) {}

 protected:
  bool Deliver() override {
    FileResult written = WriteBig5Text(path_, Text());
    if (!written.ok) {
      if (!shownName_.empty()) written.file = shownName_;
      failure_ = written.Message();
    }
    return written.ok;
  }

 private:
  std::string path_;
  std::string shownName_;
};

// A file that vanishes when closed, for lp's input and its error messages.
struct ScratchFile {
  std::FILE* file = std::tmpfile();
  ~ScratchFile() {
    if (file != nullptr) std::fclose(file);
  }
  int Descriptor() const { return fileno(file); }
};

// The first line lp wrote on its error output, if any.
std::string FirstLine(ScratchFile& scratch) {
  std::rewind(scratch.file);
  char buffer[160] = {};
  if (std::fgets(buffer, sizeof buffer, scratch.file) == nullptr) return {};
  std::string line = buffer;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The file the program name stands for, as execvp finds it (a name with a "/" as it is, else the
// first executable file of that name on PATH), or "" when there is none. Looked up here rather
// than left to posix_spawnp: under an emulator (qemu-user) or a wrapper a missing program comes
// back as a child's exit status 127, not as ENOENT.
std::string FindProgram(const std::string& program) {
  auto isFile = [](const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  };
  if (program.find('/') != std::string::npos) return isFile(program) ? program : "";
  const char* variable = std::getenv("PATH");
  const std::string path = variable != nullptr ? variable : "/usr/local/bin:/usr/bin:/bin";
  std::string notExecutable;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string directory = end > start ? path.substr(start, end - start) : ".";
    const std::string candidate = directory + "/" + program;
    if (isFile(candidate)) {
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
      if (notExecutable.empty()) notExecutable = candidate;  // spawning it then says why not
    }
    start = end + 1;
  }
  return notExecutable;
}

class PrinterSink : public CollectingOutput {
 public:
  explicit PrinterSink(std::string program) : program_(std::move(program)) {}

 protected:
  bool Deliver() override {
    const std::string what = "無法輸出至印字機 prn";
    std::string bytes;
    if (!EncodedText(what, bytes)) return false;
    ScratchFile input, errors;
    if (input.file == nullptr || errors.file == nullptr) return Fail(what + ": " + SystemErrorText(errno));
    if (!WriteAll(input.Descriptor(), bytes) || lseek(input.Descriptor(), 0, SEEK_SET) != 0) {
      return Fail(what + ": " + SystemErrorText(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
    for (int fd : {input.Descriptor(), errors.Descriptor()}) {
      if (fd > STDERR_FILENO) posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string argument0 = program_;
    char* argv[] = {argument0.data(), nullptr};
    pid_t child = 0;
    const std::string file = FindProgram(program_);
    const int spawned = file.empty() ? ENOENT : posix_spawn(&child, file.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == ENOENT) return Fail(what + ": 找不到列印程式 " + program_);
    if (spawned != 0) return Fail(what + ": 無法執行 " + program_ + " (" + SystemErrorText(spawned) + ")");
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) return Fail(what + ": " + SystemErrorText(errno));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (!WIFEXITED(status)) return Fail(what + ": " + program_ + " 中途被終止");
    // lp's own first line says why (no default destination, scheduler not running) and is kept
    // whole on the message row; without one the exit status is all there is to tell.
    const std::string said = FirstLine(errors);
    if (!said.empty()) return Fail(what + ": " + said);
    return Fail(what + ": " + program_ + " 拒絕了列印工作 (結束碼 " + std::to_string(WEXITSTATUS(status)) + ")");
  }

 private:
  bool Fail(std::string text) {
    failure_ = std::move(text);
    return false;
  }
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
  if (output.Close()) return true;
  std::string message = output.FailureText();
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
