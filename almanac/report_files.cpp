/*
 * Decides which report files a year has and writes, lists or deletes them. PlannedFiles pairs each
 * name with a function that makes its text, and the writer, the name list and the in-memory
 * reports all go through that plan, so they agree on names and order. The two functions that
 * gather names for whole directories keep their own lists, and a new kind of file has to be added
 * there and to FilesTotal as well.
 */
#include "almanac/report_files.h"

#include <functional>

#include "almanac/holidays.h"
#include "almanac/month_reports.h"
#include "almanac/term_phase_tables.h"
#include "almanac/year_summary.h"
#include "core/month_code.h"

namespace tavoli {

std::string GregorianMonthFileName(int month) { return "~m" + IntText(month) + ".tmp"; }
std::string LunarMonthFileName(int code) { return "~l" + IntText(code) + ".tmp"; }

// Three lists, 12 Gregorian months, 12 lunar months and two closing files make 29. The count must
// match PlannedFiles, because ReportFilesResult::ok compares the files done with it.
int FilesTotal(const YearAlmanac& a) { return a.LeapMonth != 0 ? 30 : 29; }

namespace {

// A report file before its text is made: the list of the files, in the order they are written.
struct PlannedFile {
  std::string name;
  std::function<TextLines()> text;
};

// The text functions hold the almanac by reference, so the plan must not outlive it.
std::vector<PlannedFile> PlannedFiles(const YearAlmanac& a, bool showGanzhiDays) {
  std::vector<PlannedFile> files;
  files.push_back({MonthListFileName, [&a] { return MonthListReport(a); }});
  files.push_back({TermTableFileName, [&a] { return TermTableReport(a); }});
  files.push_back({PhaseTableFileName, [&a] { return PhaseTableReport(a); }});
  for (int m = 1; m <= 12; ++m) {
    files.push_back({GregorianMonthFileName(m), [&a, m, showGanzhiDays] {
                       return GregorianMonthReport(a, m, showGanzhiDays);
                     }});
  }
  for (int code : LunarYearMonthCodes(a)) {
    files.push_back({LunarMonthFileName(code), [&a, code, showGanzhiDays] {
                       return LunarMonthReport(a, code, showGanzhiDays);
                     }});
  }
  files.push_back({HolidayFileName, [&a] { return HolidayReport(a); }});
  files.push_back({YearNotesFileName, [&a] { return YearNotesReport(a); }});
  return files;
}

}  // namespace

std::vector<ReportFile> ReportFiles(const YearAlmanac& a, bool showGanzhiDays) {
  std::vector<ReportFile> files;
  for (const PlannedFile& file : PlannedFiles(a, showGanzhiDays)) files.push_back({file.name, file.text()});
  return files;
}

std::vector<std::string> ReportFileNames(const YearAlmanac& a) {
  std::vector<std::string> names;
  // The flag affects only the texts, which are not made here.
  for (const PlannedFile& file : PlannedFiles(a, false)) names.push_back(file.name);
  return names;
}

std::vector<std::string> AllReportFileNames() {
  std::vector<std::string> names = {MonthListFileName, TermTableFileName, PhaseTableFileName, HolidayFileName,
                                    YearNotesFileName};
  for (int i = 1; i <= 12; ++i) {
    names.push_back(GregorianMonthFileName(i));
    names.push_back(LunarMonthFileName(i));
    names.push_back(LunarMonthFileName(LeapCodeOf(i)));
  }
  return names;
}

ReportFilesResult WriteReportFiles(const YearAlmanac& a, const ReportFileOptions& options,
                                   const ReportFileProgress& progress) {
  ReportFilesResult result;
  result.filesTotal = FilesTotal(a);
  // Starts as success, so a run that was stopped is told apart by `stopped` and not by a failure.
  result.failure.ok = true;
  for (const PlannedFile& file : PlannedFiles(a, options.showGanzhiDays)) {
    // Asked before file.text(), so a stop also spares the work of making the next text.
    if (progress.ShouldStop()) {
      result.stopped = true;
      return result;
    }
    FileResult written = WriteBig5TextFile(file.name, file.text(), options.reportDirectory);
    if (!written.ok) {
      result.failure = written;
      return result;
    }
    ++result.filesDone;
    // The cast keeps the fraction for Round: 15 of 29 files is 51.7, reported as 52.
    progress.Report(static_cast<int>(Round(static_cast<Real>(result.filesDone) * 100 / result.filesTotal)));
  }
  return result;
}

void DeleteReportFiles(const YearAlmanac& a, const DirectoryHandle& reportDirectory) {
  std::vector<std::string> names = {YearNotesFileName, MonthListFileName, HolidayFileName, TermTableFileName,
                                    PhaseTableFileName};
  for (int i = 1; i <= 12; ++i) {
    names.push_back(GregorianMonthFileName(i));
    names.push_back(LunarMonthFileName(i));
  }
  // The leap file's name depends on LeapMonth, so this needs the almanac the files were written
  // from: a leap fifth month's file has code 105, which another year's record would not name.
  names.push_back(LunarMonthFileName(LeapCodeOf(a.LeapMonth)));
  for (const std::string& name : names) RemoveFile(name, reportDirectory);
}

}  // namespace tavoli
