#pragma once
// The report files of a compiled year: the month list, the two tables, the twelve Gregorian and
// all lunar month calendars, the holidays and the year notes, each a Big5 file with CR LF lines,
// written after every compilation and deleted when the year changes.
#include <optional>
#include <string>
#include <vector>

#include "almanac/text_file.h"
#include "almanac/text_format.h"
#include "almanac/year_almanac.h"
#include "core/progress.h"

namespace tavoli::internal {

struct ReportFileOptions {
  // Where the files go: a directory held open, or one named ("" = the current directory; "dir/").
  DirectoryHandle reportDirectory;
  // Write the sexagenary day into the month calendars.
  bool showSexagenaryDays = false;
};

// Told the percentage Round(FilesDone * 100 / FilesTotal) after every file written; asked before
// every file whether to stop (the files written until then stay, filesDone counts them).
using ReportFileProgress = Progress;

// The names of the report files (without the directory), the one place they are spelled.
inline constexpr const char* MonthListFileName = "~c.tmp";
inline constexpr const char* YearNotesFileName = "~c2.tmp";
inline constexpr const char* TermTableFileName = "~w.tmp";
inline constexpr const char* PhaseTableFileName = "~p.tmp";
inline constexpr const char* HolidayFileName = "~h.tmp";
// The Gregorian month's calendar, month 1..12.
std::string GregorianMonthFileName(int month);
// The lunar month's calendar, by its month code (a leap month's code is LeapCodeOf its number).
std::string LunarMonthFileName(int code);

struct ReportFile {
  std::string name;  // one of the names above
  TextLines lines;
};

// 30 with a leap month, else 29.
int FilesTotal(const YearAlmanac& almanac);
// The file names in the order they are written (without the directory).
std::vector<std::string> ReportFileNames(const YearAlmanac& almanac);
// The files' names and texts in the order they are written.
std::vector<ReportFile> ReportFiles(const YearAlmanac& almanac, bool showSexagenaryDays);

// How far the writing got, more than a file's outcome: a stop asked for is no file's failure,
// and the files written before a failure or a stop stay and are counted.
struct ReportFilesResult {
  int filesTotal = 0;
  int filesDone = 0;   // files written whole; the progress never counted any other
  std::optional<FileFailure> failure;  // the first file that could not be written
  bool stopped = false;  // the progress asked to stop before every file was written
  bool ok() const { return filesDone == filesTotal && filesTotal > 0; }
};

// Every name a year's report files may have, of any year: what a report directory holds.
std::vector<std::string> AllReportFileNames();

// Writes the files in order and stops at the first one that cannot be written, or when asked to.
ReportFilesResult WriteReportFiles(const YearAlmanac& almanac, const ReportFileOptions& options,
                                   const ReportFileProgress& progress = {});

// Deletes every report file of the year (also the lunar month file of code LeapCodeOf(0), which a
// year without a leap month never writes); a file that is missing or cannot be deleted is passed
// over.
void DeleteReportFiles(const YearAlmanac& almanac, const DirectoryHandle& reportDirectory);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
