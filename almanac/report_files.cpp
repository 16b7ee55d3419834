/*
 * Keeps one ordered plan of a year's report files, pairing each name with a function that makes
 * its text. Writing the files, gathering their texts and listing their names all walk this plan,
 * so they agree on order and content. Writing makes a text only when its file is due, and ends at
 * the first failure or when asked to stop. The deletion list, the list of all possible names and
 * FilesTotal are kept apart from the plan, so a new kind of file has to be added to them too.
 */
#include "almanac/report_files.h"

#include <functional>

#include "almanac/holidays.h"
#include "almanac/month_reports.h"
#include "almanac/term_phase_tables.h"
#include "almanac/year_summary.h"
#include "core/month_code.h"

namespace tavoli::internal {

std::string GregorianMonthFileName(int month) { return "~m" + IntText(month) + ".tmp"; }
std::string LunarMonthFileName(int code) { return "~l" + IntText(code) + ".tmp"; }

// Three tables, 12 Gregorian months, 12 or 13 lunar months, the holidays and the notes. It must
// equal the length of PlannedFiles, because ok() and the percentage depend on it.
int FilesTotal(const YearAlmanac& almanac) { return almanac.leapMonth != 0 ? 30 : 29; }

namespace {

// A report file before its text is made: the list of the files, in the order they are written.
struct PlannedFile {
  std::string name;
  // Holds a reference to the almanac, so a plan must not outlive the almanac it was made from.
  std::function<TextLines()> text;
};

std::vector<PlannedFile> PlannedFiles(const YearAlmanac& almanac, bool showSexagenaryDays) {
  std::vector<PlannedFile> files;
  files.push_back({MonthListFileName, [&almanac] { return MonthListReport(almanac); }});
  files.push_back({TermTableFileName, [&almanac] { return TermTableReport(almanac); }});
  files.push_back({PhaseTableFileName, [&almanac] { return PhaseTableReport(almanac); }});
  for (int m = 1; m <= 12; ++m) {
    // The month and the flag are copied because the function runs after the loop has ended.
    files.push_back({GregorianMonthFileName(m), [&almanac, m, showSexagenaryDays] {
                       return GregorianMonthReport(almanac, m, showSexagenaryDays);
                     }});
  }
  for (int code : LunarYearMonthCodes(almanac)) {
    files.push_back({LunarMonthFileName(code), [&almanac, code, showSexagenaryDays] {
                       return LunarMonthReport(almanac, code, showSexagenaryDays);
                     }});
  }
  files.push_back({HolidayFileName, [&almanac] { return HolidayReport(almanac); }});
  files.push_back({YearNotesFileName, [&almanac] { return YearNotesReport(almanac); }});
  return files;
}

}  // namespace

std::vector<ReportFile> ReportFiles(const YearAlmanac& almanac, bool showSexagenaryDays) {
  std::vector<ReportFile> files;
  for (const PlannedFile& file : PlannedFiles(almanac, showSexagenaryDays)) files.push_back({file.name, file.text()});
  return files;
}

std::vector<std::string> ReportFileNames(const YearAlmanac& almanac) {
  std::vector<std::string> names;
  // The flag affects only the texts, which are not made here, so either value gives the same
  // names.
  for (const PlannedFile& file : PlannedFiles(almanac, false)) names.push_back(file.name);
  return names;
}

std::vector<std::string> AllReportFileNames() {
  std::vector<std::string> names = {MonthListFileName, TermTableFileName, PhaseTableFileName, HolidayFileName,
                                    YearNotesFileName};
  for (int i = 1; i <= 12; ++i) {
    names.push_back(GregorianMonthFileName(i));
    names.push_back(LunarMonthFileName(i));
    // The leap month differs from year to year, so all twelve leap codes are listed: 5 + 3 * 12 =
    // 41 names.
    names.push_back(LunarMonthFileName(LeapCodeOf(i)));
  }
  return names;
}

ReportFilesResult WriteReportFiles(const YearAlmanac& almanac, const ReportFileOptions& options,
                                   const ReportFileProgress& progress) {
  ReportFilesResult result;
  result.filesTotal = FilesTotal(almanac);
  for (const PlannedFile& file : PlannedFiles(almanac, options.showSexagenaryDays)) {
    // Asked before the text is made, so a stop costs no further work.
    if (progress.ShouldStop()) {
      result.stopped = true;
      return result;
    }
    // On failure filesDone is not raised, so ok() stays false and the count covers only whole
    // files.
    FileOutcome<> written = WriteBig5TextFile(file.name, file.text(), options.reportDirectory);
    if (!written) {
      result.failure = written.failure();
      return result;
    }
    ++result.filesDone;
    // The division is done in Real so that Round has a fraction to work on: 2 of 29 files is 6.9
    // and reports 7, where integer division would give 6.
    progress.Report(static_cast<int>(Round(static_cast<Real>(result.filesDone) * 100 / result.filesTotal)));
  }
  return result;
}

void DeleteReportFiles(const YearAlmanac& almanac, const DirectoryHandle& reportDirectory) {
  std::vector<std::string> names = {YearNotesFileName, MonthListFileName, HolidayFileName, TermTableFileName,
                                    PhaseTableFileName};
  for (int i = 1; i <= 12; ++i) {
    names.push_back(GregorianMonthFileName(i));
    names.push_back(LunarMonthFileName(i));
  }
  names.push_back(LunarMonthFileName(LeapCodeOf(almanac.leapMonth)));
  for (const std::string& name : names) RemoveFile(name, reportDirectory);
}

}  // namespace tavoli::internal
