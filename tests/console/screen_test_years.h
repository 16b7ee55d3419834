#pragma once
// Compiled years and screen-reading helpers for the tests of the month, table, holiday and
// whole-year screens. Each year is compiled once per test program.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "almanac/year_almanac.h"
#include "console/terminal/memory_console.h"
#include "console/terminal/output_sink.h"
#include "tests/support/compiled_years.h"
#include "tests/support/file_bytes.h"

namespace tavoli::screen_testing {

using tavoli::testing::CompiledYear;
using tavoli::testing::FileBytes;

// The lines of a text whose lines end in CR LF; a final line without one is kept too.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

inline bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text of grid cell k (0 = Sunday) of a screen row: the 10 cells after its "|".
inline std::string CellText(const ScreenImage& screen, int row, int k) {
  return screen.Text(row, 2 + 11 * k, 11 + 11 * k);
}

// The in-memory screen with the real outputs: files on disk and the print queue through lp.
class RealOutputConsole : public MemoryConsole {
 public:
  std::unique_ptr<TextOutput> OpenOutputText(const std::string& name) override { return OpenOutputSink(name); }
};

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavoli-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    EXPECT_FALSE(path_.empty());
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }
  // Names of the files in it.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    return names;
  }

 private:
  std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes, bool executable = false) {
  { std::ofstream(path, std::ios::binary) << bytes; }
  if (executable) std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// PATH set for the test's lifetime (lp is looked up there).
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& path) {
    const char* old = std::getenv("PATH");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() {
    if (had_) {
      setenv("PATH", old_.c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

}  // namespace tavoli::screen_testing
