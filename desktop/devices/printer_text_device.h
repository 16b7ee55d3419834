#pragma once
// A printer as a line-oriented text device: each line below the previous one at the left margin,
// a new page when the next line would not fit; the job starts when the device is opened and ends
// when it is closed. Every job is drawn afresh into a PDF in memory, so a failed job leaves
// nothing behind for the next; on closing, the PDF must be complete, and then it is written to
// its file (through the program's file writer: a full disk or a refused file is a failure, the
// older file kept) or taken by the print queue.
#include <QPageLayout>
#include <QString>
#include <memory>
#include <string>

#include "system/outcome.h"

class QPrinter;

namespace tavoli {

// Where a job goes and how, as the printer setup chose it.
struct PrintTarget {
  QString file;   // a PDF file, or
  QString queue;  // the print queue's name
  QPageLayout pageLayout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter};
  int copies = 1;
  bool collate = false;
  QString sides;  // as PrintQueueJob::sides
};

// The target of a set-up printer (a file when it prints into one).
PrintTarget PrintTargetOf(const QPrinter& printer);

class PrinterTextDevice {
 public:
  virtual ~PrinterTextDevice() = default;
  virtual void WriteLine(const QString& line) = 0;
  // The next lineCount lines belong together: a new page first when they would not fit on what is
  // left of this one (a page still empty takes them as they come).
  virtual void KeepTogether(int lineCount) { (void)lineCount; }
  // Ends the job; the failure (naming the printer) when it was not printed whole.
  virtual Outcome<> Close() = 0;
};

// The name a failure text gives the printer: its system name, or the file it prints into.
QString PrinterDisplayName(const PrintTarget& target);

// "無法列印至印表機 <printer>：<reason>"
Failure PrinterFailure(const QString& printerName, const std::string& reason);

// Starts a job for target in the fixed-pitch face at points, or the failure when it cannot start.
Outcome<std::unique_ptr<PrinterTextDevice>> OpenPrinterTextDevice(const PrintTarget& target, int points);

}  // namespace tavoli
