#include "desktop/devices/printer_setup_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>

#include "desktop/devices/output_file.h"
#include "desktop/devices/save_file_dialog.h"
#include "desktop/look/fitted_text.h"

namespace tavoli {

PrinterSetupDialog::PrinterSetupDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog((KeepNoQtSettings(), printer), parent) {
  setObjectName("PrinterSetupDialog");
  setWindowTitle("設定印表機");
  // Qt checks the file when "OK" is pressed, before accept() is reached: the check of our own goes
  // in front of Qt's, which then runs as before.
  auto* buttons = findChild<QDialogButtonBox*>();
  if (buttons && disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) {
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      if (FileRefused()) return;
      QMetaObject::invokeMethod(this, "_q_checkFields");
    });
  }
}

bool PrinterSetupDialog::FileRefused() {
  const QString file = ChosenOutputFile();
  if (file.isEmpty()) return false;
  const FileOutcome<> checked = CheckOutputFile(file);
  if (checked) return false;
  const QString refusal = QString::fromStdString(checked.failure().Message());
  QMessageBox::warning(this, windowTitle(), ElideLongRuns(refusal, fontMetrics(), WidestMessageLine(*this)));
  return true;
}

// Qt's dialog enables its file field only while its printer is "print to file".
QString PrinterSetupDialog::ChosenOutputFile() const {
  const auto* file = findChild<QLineEdit*>("filename");
  return file && file->isEnabled() ? file->text() : QString();
}

void PrinterSetupDialog::accept() {
  if (!FileRefused()) QPrintDialog::accept();
}

}  // namespace tavoli
