#include "almanac/report_files.h"

#include "almanac/holidays.h"
#include "almanac/month_reports.h"
#include "almanac/term_phase_tables.h"
#include "almanac/year_summary.h"
#include "core/month_code.h"

namespace tavoli {
namespace {

std::string GregorianFileName(int month) { return "~m" + IntText(month) + ".tmp"; }
std::string LunarFileName(int code) { return "~l" + IntText(code) + ".tmp"; }

}  // namespace

int FilesTotal(const YearAlmanac& a) { return a.LeapMonth != 0 ? 30 : 29; }

std::vector<ReportFile> ReportFiles(const YearAlmanac& a, bool showGanzhiDays) {
  std::vector<ReportFile> files;
  files.push_back({"~c.tmp", MonthListReport(a)});
  files.push_back({"~w.tmp", TermTableReport(a)});
  files.push_back({"~p.tmp", PhaseTableReport(a)});
  for (int m = 1; m <= 12; ++m) files.push_back({GregorianFileName(m), GregorianMonthReport(a, m, showGanzhiDays)});
  for (int code : LunarYearMonthCodes(a)) {
    files.push_back({LunarFileName(code), LunarMonthReport(a, code, showGanzhiDays)});
  }
  files.push_back({"~h.tmp", HolidayReport(a)});
  files.push_back({"~c2.tmp", YearNotesReport(a)});
  return files;
}

std::vector<std::string> ReportFileNames(const YearAlmanac& a) {
  std::vector<std::string> names = {"~c.tmp", "~w.tmp", "~p.tmp"};
  for (int m = 1; m <= 12; ++m) names.push_back(GregorianFileName(m));
  for (int code : LunarYearMonthCodes(a)) names.push_back(LunarFileName(code));
  names.push_back("~h.tmp");
  names.push_back("~c2.tmp");
  return names;
}

std::vector<std::string> AllReportFileNames() {
  std::vector<std::string> names = {"~c.tmp", "~w.tmp", "~p.tmp", "~h.tmp", "~c2.tmp"};
  for (int i = 1; i <= 12; ++i) {
    names.push_back(GregorianFileName(i));
    names.push_back(LunarFileName(i));
    names.push_back(LunarFileName(LeapCodeOf(i)));
  }
  return names;
}

ReportFilesResult WriteReportFiles(const YearAlmanac& a, const ReportFileOptions& options,
                                   const ReportFileProgress& progress) {
  ReportFilesResult result;
  result.filesTotal = FilesTotal(a);
  result.failure.ok = true;
  for (const ReportFile& file : ReportFiles(a, options.showGanzhiDays)) {
    if (progress.ShouldStop()) {
      result.stopped = true;
      return result;
    }
    FileResult written = WriteBig5TextFile(file.name, file.lines, options.reportDirectory);
    if (!written.ok) {
      result.failure = written;
      return result;
    }
    ++result.filesDone;
    progress.Report(static_cast<int>(Round(static_cast<Real>(result.filesDone) * 100 / result.filesTotal)));
  }
  return result;
}

void DeleteReportFiles(const YearAlmanac& a, const DirectoryHandle& reportDirectory) {
  std::vector<std::string> names = {"~c2.tmp", "~c.tmp", "~h.tmp", "~w.tmp", "~p.tmp"};
  for (int i = 1; i <= 12; ++i) {
    names.push_back(GregorianFileName(i));
    names.push_back(LunarFileName(i));
  }
  names.push_back(LunarFileName(LeapCodeOf(a.LeapMonth)));
  for (const std::string& name : names) RemoveFile(name, reportDirectory);
}

}  // namespace tavoli
