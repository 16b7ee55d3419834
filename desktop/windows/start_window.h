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
class StartWindow : public QWidget {
  Q_OBJECT

 public:
  explicit StartWindow(DesktopContext& context);

 public slots:
  void OnConfirm();
  void OnSystemYear();
  void OnSexagenaryDaysClicked();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void AddStepButton(const char* name, int step, QRect geometry);
  void SetUpAtCreation();
  void ShowLastChoice();

  DesktopContext& context_;
  QLabel* version_;
  QLabel* releaseDate_;
  QLineEdit* yearEdit_;
  QPushButton* confirmButton_;
  QCheckBox* sexagenaryDaysBox_;
};

}  // namespace tavoli
