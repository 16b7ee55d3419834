#pragma once
// A printer as a line-oriented text device: each line below the previous one at the left margin,
// a new page when the next line would not fit; the job starts when the device is opened and ends
// when it is closed.
#include <QString>

namespace tavoli {

class PrinterTextDevice {
 public:
  virtual ~PrinterTextDevice() = default;
  virtual void WriteLine(const QString& line) = 0;
  // Ends the job; false with the reason (naming the printer) when the system refused it.
  virtual bool Close(QString& failure) = 0;
};

}  // namespace tavoli
