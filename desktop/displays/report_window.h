#pragma once
// A display window that shows one report file of the year whole: the term and phase tables and
// the holidays. It takes up every new year as the year change writes it.
#include "desktop/context/year_view.h"
#include "desktop/displays/display_window.h"

namespace tavoli {

class ReportWindow : public DisplayWindow, public YearView {
 public:
  // Loads its report file; a file that cannot be read is reported and leaves the view as it was.
  void LoadReport();
  // The report loaded, or the view emptied when the report files could not be written.
  void TakeUpYear(bool reportFilesWritten) override;

 protected:
  ReportWindow(DesktopContext& context, const Layout& layout, const char* reportFileName);

 private:
  const char* reportFileName_;
};

}  // namespace tavoli
