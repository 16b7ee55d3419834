/*
 * Turns one year into nine 32-bit digests, one per group of shown text, and formats them as a
 * line. The year is compiled once into an almanac, and small helpers then render a view of it and
 * feed the pieces to a fresh hash. Order matters throughout: the hash depends on the sequence of
 * pieces, and the digests are matched to their groups by position alone. The digest writer calls
 * this from several threads at once, so state here stays in locals.
 */
#include "tests/text_digest/year_text_digests.h"

#include <cstdio>
#include <string_view>

#include "almanac/compile_year.h"
#include "almanac/report_files.h"
#include "almanac/whole_year_text.h"
#include "almanac/year_summary.h"
#include "console/terminal/memory_console.h"
#include "console/screens/whole_year_output.h"
#include "console/screens/year_screen.h"

namespace tavoli::testing {
namespace {

// FNV-1a over 64 bits, folded to 32: the same on every platform, and enough to tell texts apart.
class Digest {
 public:
  void Add(std::string_view text) {
    // The unsigned type keeps UTF-8 bytes above 127 from being sign-extended into the upper bits
    // of the state.
    for (unsigned char c : text) state_ = (state_ ^ c) * 0x100000001b3ULL;
    // A separator no text holds, so that "ab" + "c" and "a" + "bc" differ.
    state_ = (state_ ^ 0xFFu) * 0x100000001b3ULL;
  }
  void Add(const TextLines& lines) {
    for (const std::string& line : lines) Add(line);
    // Closes the list, so a line moved from the end of one list to the start of the next changes
    // the digest.
    Add("\x01");
  }
  // Mixes the high half into the low one before the cast drops it.
  std::uint32_t Value() const { return static_cast<std::uint32_t>(state_ ^ (state_ >> 32)); }

 private:
  std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

// Collects what a console output writes, line ends as "\n".
class CollectingWriter : public TextWriter {
 public:
  void WriteText(std::string_view utf8) override { text.append(utf8); }
  void WriteLineBreak() override { text += '\n'; }
  void SetColour(int) override {}
  std::string text;
};

std::uint32_t LabelsDigest(const YearAlmanac& almanac) {
  const YearLabelTexts t = YearLabels(almanac);
  Digest d;
  for (const std::string* s : {&t.gregorianYear, &t.lunarYear, &t.gregorianYearKind, &t.gregorianYearDays, &t.lunarYearKind, &t.lunarYearDays, &t.perihelion, &t.aphelion, &t.tdMinusUt}) {
    d.Add(*s);
  }
  // Two letters, Gregorian first: a leap Gregorian year with a common lunar year adds "LC".
  d.Add(std::string(1, t.gregorianLeap ? 'L' : 'C') + (t.lunarLeap ? 'L' : 'C'));
  return d.Value();
}

std::uint32_t YearScreenDigest(const YearAlmanac& almanac) {
  MemoryConsole console;
  DrawYearScreen(console, almanac);
  Digest d;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const ScreenImage::Cell& cell = console.Screen().At(column, row);
      // Colour is hashed with the glyph, so a recoloured cell counts as a change; colour 2 appends
      // 'C'.
      d.Add(cell.glyph + static_cast<char>('A' + cell.colour));
    }
  }
  return d.Value();
}

std::uint32_t ReportFilesDigest(const YearAlmanac& almanac, bool showSexagenaryDays) {
  Digest d;
  for (const ReportFile& file : ReportFiles(almanac, showSexagenaryDays)) {
    d.Add(file.name);
    d.Add(file.lines);
  }
  return d.Value();
}

std::uint32_t WholeYearDigest(const YearAlmanac& almanac, WholeYearVariant variant, bool showSexagenaryDays) {
  Digest d;
  d.Add(WholeYearText(almanac, variant, showSexagenaryDays));
  return d.Value();
}

// Colours are dropped by the writer, so only text and line breaks count here.
std::uint32_t ConsoleOutputDigest(const YearAlmanac& almanac, TimeSystem system) {
  CollectingWriter writer;
  WriteWholeYear(writer, almanac, system, false);
  Digest d;
  d.Add(writer.text);
  return d.Value();
}

}  // namespace

YearDigests DigestYearTexts(int year) {
  YearAlmanac almanac;
  almanac.selectedYear = year;
  // A year that fails to compile yields nine zeros, printed as 00000000 each.
  if (!CompileYear(almanac)) return {};
  // Must follow the order of TextGroups; a swap would still compile but mislabel the columns.
  return {LabelsDigest(almanac),
          YearScreenDigest(almanac),
          ReportFilesDigest(almanac, false),
          ReportFilesDigest(almanac, true),
          WholeYearDigest(almanac, WholeYearVariant::File, false),
          WholeYearDigest(almanac, WholeYearVariant::Printer, true),
          ConsoleOutputDigest(almanac, TimeSystem::HongKong),
          ConsoleOutputDigest(almanac, TimeSystem::JulianDays),
          ConsoleOutputDigest(almanac, TimeSystem::Dynamical)};
}

std::string DigestLine(int year, const YearDigests& digests) {
  std::string line = std::to_string(year);
  for (std::uint32_t value : digests) {
    // Needs 10 bytes: a space, eight digits and the terminator.
    char hex[12];
    std::snprintf(hex, sizeof hex, " %08x", static_cast<unsigned>(value));
    line += hex;
  }
  return line;
}

}  // namespace tavoli::testing
