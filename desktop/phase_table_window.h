#pragma once
#include <QDialog>
#include <QStringList>

namespace tavoli {

struct DesktopContext;

class Toutphase : public QDialog {
  Q_OBJECT

 public:
  explicit Toutphase(DesktopContext& context);

  // Loads its report file after every compilation.
  void LoadReport();
  // The lines the view holds.
  QStringList Lines() const;

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
