#include "desktop/displays/confirm_print_dialog.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "desktop/context/desktop_context.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

PrintConfirmDialog::PrintConfirmDialog(DesktopContext& context) : context_(context) {
  setObjectName("TConfirmPrint");
  setWindowTitle("準備列印");
  SetWindowLook(*this, 325, 98, colours::Black, TitleButtons::None, true);
  setModal(true);
  target_ = AddLabel(this, "Label1", "準備列印至預設印表機", colours::Yellow, fonts::TimesNewRoman(19),
           QRect(12, 10, 301, 30), Qt::AlignCenter);
  printButton_ = AddButton(this, "OKBtn", "列印", QRect(12, 58, 90, 28));
  QPushButton* cancel = AddButton(this, "CancelBtn", "取消", QRect(117, 58, 90, 28));
  QPushButton* help = AddButton(this, "HelpBtn", "設定印表機", QRect(222, 58, 91, 28));
  printButton_->setDefault(true);
  connect(printButton_, &QPushButton::clicked, this, &PrintConfirmDialog::OnPrint);
  connect(cancel, &QPushButton::clicked, this, &PrintConfirmDialog::OnCancel);
  connect(help, &QPushButton::clicked, this, &PrintConfirmDialog::OnPrinterSetup);
}

void PrintConfirmDialog::ShowTarget() {
  const QString file = context_.devices.ChosenPrintFile();
  const QString printer = context_.devices.ChosenPrinterName();
  QString text = QStringLiteral("準備列印至預設印表機");
  if (!file.isEmpty()) {
    text = QStringLiteral("準備列印至檔案 ") + QDir::toNativeSeparators(file);
  } else if (!printer.isEmpty()) {
    text = QStringLiteral("準備列印至印表機 ") + printer;
  }
  // A long path loses its middle, so that the start and the file's own name both show; the whole
  // text stays in the tip and for assistive technology.
  target_->setText(QFontMetrics(target_->font()).elidedText(text, Qt::ElideMiddle, target_->width()));
  target_->setToolTip(text);
  target_->setAccessibleName(text);
}

bool PrintConfirmDialog::Confirm() {
  CentreOnScreen(*this);
  exec();
  // The flag and not the result of exec is returned, so PrintConfirmed gives the same answer
  // afterwards until it is cleared or the dialog is shown again.
  return printConfirmed_;
}

void PrintConfirmDialog::showEvent(QShowEvent* event) {
  printConfirmed_ = false;
  ShowTarget();
  QDialog::showEvent(event);
  printButton_->setFocus();
}

void PrintConfirmDialog::OnPrint() {
  printConfirmed_ = true;
  accept();
}

// Esc closes the dialog this way too.
void PrintConfirmDialog::OnCancel() {
  printConfirmed_ = false;
  reject();
}

// Back from the setup the focus is on "列印" again, so that Enter prints, as on first showing.
void PrintConfirmDialog::OnPrinterSetup() {
  context_.devices.RunPrinterSetup(this);
  ShowTarget();
  printButton_->setDefault(true);
  printButton_->setFocus();
}

}  // namespace tavoli
