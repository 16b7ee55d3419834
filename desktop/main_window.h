#pragma once
#include <QMainWindow>
#include <QStringList>

namespace tavoli {

struct DesktopContext;

class TFirstMenu : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFirstMenu(DesktopContext& context);

  // Shows the compiled year: labels, the month list and the notes, the year-stepping items.
  void TakeUpYear();
  // The lines of the month list view.
  QStringList MonthListLines() const;
  // The printer font size field.
  QString PrinterFontSizeText() const;

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
