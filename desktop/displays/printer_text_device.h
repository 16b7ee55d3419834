#pragma once
// A printer as a line-oriented text device: each line below the previous one at the left margin,
// a new page when the next line would not fit; the job starts when the device is opened and ends
// when it is closed.
#include <QString>
#include <memory>

class QPrinter;

namespace tavoli {

class PrinterTextDevice {
 public:
  virtual ~PrinterTextDevice() = default;
  virtual void WriteLine(const QString& line) = 0;
  // Ends the job; false with the reason (naming the printer) when the system refused it.
  virtual bool Close(QString& failure) = 0;
};

// The name a failure text gives the printer: its system name, or the file it prints into.
QString PrinterDisplayName(const QPrinter& printer);

// "無法列印至印表機 <printer>：<reason>"
QString PrinterFailureText(const QString& printerName, const QString& reason);

// Starts a job on printer, which must outlive the device, in the fixed-pitch face at points;
// null with the reason in failure when the system does not take the job.
std::unique_ptr<PrinterTextDevice> OpenPrinterTextDevice(QPrinter& printer, int points, QString& failure);

}  // namespace tavoli
