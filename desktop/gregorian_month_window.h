#pragma once
#include <QDialog>
#include <QStringList>

namespace tavoli {

struct DesktopContext;

class Toutmonth : public QDialog {
  Q_OBJECT

 public:
  explicit Toutmonth(DesktopContext& context);

  // Loads the month's report file (1..12) into the view.
  void LoadMonth(int month);
  // The lines the view holds.
  QStringList Lines() const;

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
