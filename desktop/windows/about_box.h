#pragma once
#include <QDialog>

class QLabel;

namespace tavoli {

struct DesktopContext;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(DesktopContext& context);

  // The program's version and release date, in place of the texts the box is built with; the main
  // window calls it each time it opens the box.
  void SetVersionAndDate(const QString& version, const QString& date);

 public slots:
  void OnOk();

 private:
  DesktopContext& context_;
  QLabel* version_;
  QLabel* releaseDate_;
};

}  // namespace tavoli
