#pragma once
#include <QDialog>

class QLabel;

namespace tavoli {

struct DesktopContext;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(DesktopContext& context);

  // Replaces the design texts of Ver and birth; the main window calls it each time it opens the box.
  void SetVersionAndDate(const QString& version, const QString& date);

 public slots:
  void close();

 private:
  DesktopContext& context_;
  QLabel* Ver;
  QLabel* birth;
};

}  // namespace tavoli
