#include "desktop/context/wait_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>

#include "desktop/context/desktop_context.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

QProgressBar* AddGauge(QWidget* parent, const char* name, const QString& accessibleName, const char* barColour,
                       const QFont& font, int top) {
  auto* gauge = new QProgressBar(parent);
  gauge->setObjectName(name);
  gauge->setAccessibleName(accessibleName);
  gauge->setRange(0, 100);
  gauge->setValue(0);
  gauge->setTextVisible(true);
  gauge->setFormat("%p%");
  gauge->setAlignment(Qt::AlignCenter);
  gauge->setFont(font);
  gauge->setGeometry(0, top, 352, 20);
  // A style sheet rather than the palette: every platform style honours it.
  gauge->setStyleSheet(QString("QProgressBar { background: white; color: black; border: 1px solid gray; "
                               "text-align: center; } QProgressBar::chunk { background: %1; }")
                           .arg(barColour));
  return gauge;
}

}  // namespace

WaitWindow::WaitWindow(DesktopContext& context) : context_(context) {
  setObjectName("Twait");
  setWindowTitle("編曆進行中......請稍等");
  SetWindowLook(*this, 353, 76, colours::Black, TitleButtons::None, true);
  // The window that started the compilation keeps the keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  compileGauge_ = AddGauge(this, "Gauge", "編曆", "blue", fonts::System(15, true), 12);
  reportGauge_ = AddGauge(this, "Gauge1", "寫入報表檔案", "red", fonts::System(15), 44);
  CentreOnScreen(*this);
}

void WaitWindow::ShowAtStart() {
  compileGauge_->setValue(0);
  reportGauge_->setValue(0);
  show();
  raise();
  // Let the window come up and paint before the work holds the thread; user input waits.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

void WaitWindow::SetCompileProgress(int percent) {
  compileGauge_->setValue(percent);
  compileGauge_->repaint();
}

void WaitWindow::SetReportProgress(int percent) {
  reportGauge_->setValue(percent);
  reportGauge_->repaint();
}

int WaitWindow::CompileProgress() const { return compileGauge_->value(); }
int WaitWindow::ReportProgress() const { return reportGauge_->value(); }

// The window goes only when the compilation is done.
void WaitWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }
void WaitWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tavoli
