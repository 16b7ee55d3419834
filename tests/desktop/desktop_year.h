#pragma once
// Helpers for the tests of the windows that show a compiled year: the year changed by the program's
// own year change, the report files read back, a modal dialog answered, a PDF read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "almanac/report_files.h"
#include "almanac/text_file.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/year_change.h"
#include "desktop/displays/holiday_window.h"
#include "desktop/displays/phase_table_window.h"
#include "desktop/displays/term_table_window.h"
#include "desktop/look/text_lines.h"
#include "desktop/windows/main_window.h"

namespace tavoli::testing {

// The year changed as the program changes it: compiled, its report files written, taken up.
inline void TakeUpCompiledYear(DesktopContext& context, int year) {
  context.values.selectedYear = year;
  ASSERT_TRUE(CompileAndTakeUpYear(context)) << year;
}

// A text file of Big5 lines read back.
inline QStringList ReadBig5Lines(const std::string& path) {
  const FileOutcome<TextLines> content = ReadBig5TextFile(path);
  EXPECT_TRUE(content) << content.failure().Message();
  return content ? ToQStringList(*content) : QStringList();
}

inline QStringList ReadReport(DesktopContext& context, const std::string& name) {
  return ReadBig5Lines(context.reportDirectory.Path() + name);
}

// Runs action on the modal dialog that the next step opens, once it is up.
inline void WhenModalShown(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      ADD_FAILURE() << "no modal dialog came up";
      return;
    }
    action(modal);
  });
}

inline void ClickIn(QWidget* dialog, const char* buttonName) {
  auto* button = dialog->findChild<QPushButton*>(buttonName);
  ASSERT_NE(button, nullptr) << buttonName;
  button->click();
}

// What pdftotext (poppler) reads in a PDF, run with its arguments and the file.
inline QString PopplerOutput(const QString& tool, QStringList arguments, const QString& pdf) {
  QProcess process;
  arguments << pdf << "-";
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A line as pdftotext gives it back: the words with single blanks between them. The embedded
// font maps some ideographs to their look-alike Kangxi radicals (十 as U+2F17), which
// compatibility normalisation turns back.
inline QString Words(const QString& line) {
  return line.normalized(QString::NormalizationForm_KC).simplified();
}

// The non-empty lines of a PDF's text, as Words.
inline QStringList PdfTextLines(const QString& pdf) {
  QStringList lines;
  for (const QString& line : PopplerOutput("pdftotext", {"-layout"}, pdf).split('\n')) {
    if (!Words(line).isEmpty()) lines << Words(line);
  }
  return lines;
}

// The non-empty lines printed, as Words.
inline QStringList PrintedWords(const QStringList& printed) {
  QStringList lines;
  for (const QString& line : printed) {
    if (!Words(line).isEmpty()) lines << Words(line);
  }
  return lines;
}

// The size in points of the fixed-pitch face the first word text was printed in: a Latin
// character of that face is half an em wide (a Chinese one a whole em), so a word's width in
// points is half its length in Latin characters times the size.
inline double PrintedPointsOfWord(const QString& pdf, const QString& text) {
  const QString bbox = PopplerOutput("pdftotext", {"-bbox"}, pdf);
  const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>" +
                                QRegularExpression::escape(text) + "</word>");
  const QRegularExpressionMatch match = word.match(bbox);
  if (!match.hasMatch()) {
    ADD_FAILURE() << "no word " << text.toStdString() << " in the PDF";
    return 0;
  }
  return (match.captured(2).toDouble() - match.captured(1).toDouble()) * 2 / text.size();
}

inline QString PdfFonts(const QString& pdf) {
  QProcess process;
  process.start("pdffonts", {pdf});
  EXPECT_TRUE(process.waitForFinished(30000));
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const QString& pdf) {
  QProcess process;
  process.start("pdfinfo", {pdf});
  EXPECT_TRUE(process.waitForFinished(30000));
  const QRegularExpressionMatch match =
      QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(process.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace tavoli::testing
