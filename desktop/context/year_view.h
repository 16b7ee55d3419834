#pragma once
// A window that shows the year taken up. The year change tells each one when a year has been
// compiled, and so knows none of the windows above it.

namespace tavoli {

class YearView {
 public:
  // The year in the almanac is new. reportFilesWritten false: a report file could not be written
  // (the year change tells why), and a view that shows one must not keep the year before.
  virtual void TakeUpYear(bool reportFilesWritten) = 0;

 protected:
  ~YearView() = default;
};

}  // namespace tavoli
