#pragma once
#include <QDialog>

class QProgressBar;

namespace tavoli {

struct DesktopContext;

// Shown while a year is compiled: the upper gauge follows the compilation, the lower one the
// writing of the report files. Each gauge is repainted at once on every step, since the work runs
// inside the handler that started it and no event is handled meanwhile.
class WaitWindow : public QDialog {
  Q_OBJECT

 public:
  explicit WaitWindow(DesktopContext& context);

  // Both gauges back to 0, then the window shown and painted.
  void ShowAtStart();
  void SetCompileProgress(int percent);
  void SetReportProgress(int percent);
  int CompileProgress() const;
  int ReportProgress() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  DesktopContext& context_;
  QProgressBar* compileGauge_;
  QProgressBar* reportGauge_;
};

}  // namespace tavoli
