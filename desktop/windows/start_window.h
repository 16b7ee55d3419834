#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

struct DesktopContext;

// The first window: who made the program and from which sources, the year to work on (AD -103 to
// 4000) with buttons that step it, the choice of sexagenary days in the month calendars.
class TStartMenu : public QWidget {
  Q_OBJECT

 public:
  explicit TStartMenu(DesktopContext& context);

 public slots:
  void createcalendar();
  void setdef();
  void altkc();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void AddStepButton(const char* name, int step, QRect geometry);
  void shown();
  void previous();

  DesktopContext& context_;
  QLabel* ver;
  QLabel* birth;
  QLineEdit* YearEdit;
  QPushButton* OK;
  QCheckBox* displaykc;
};

}  // namespace tavoli
