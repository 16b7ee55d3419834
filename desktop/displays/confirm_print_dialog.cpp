#include "desktop/displays/confirm_print_dialog.h"

#include <QPushButton>

#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

TConfirmPrint::TConfirmPrint(DesktopContext& context) : context_(context) {
  setObjectName("TConfirmPrint");
  setWindowTitle("準備列印");
  SetWindowLook(*this, 325, 98, colours::Black, TitleButtons::None, true);
  setModal(true);
  AddLabel(this, "Label1", "準備列印至預設印表機", colours::Yellow, fonts::TimesNewRoman(19),
           QRect(12, 10, 301, 30), Qt::AlignCenter);
  OKBtn = AddButton(this, "OKBtn", "列印", QRect(12, 58, 90, 28));
  QPushButton* cancel = AddButton(this, "CancelBtn", "取消", QRect(117, 58, 90, 28));
  QPushButton* help = AddButton(this, "HelpBtn", "設定印表機", QRect(222, 58, 91, 28));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &TConfirmPrint::OKBtnClick);
  connect(cancel, &QPushButton::clicked, this, &TConfirmPrint::CancelBtnClick);
  connect(help, &QPushButton::clicked, this, &TConfirmPrint::HelpBtnClick);
}

bool TConfirmPrint::Confirm() {
  CentreOnScreen(*this);
  exec();
  return printConfirmed_;
}

void TConfirmPrint::showEvent(QShowEvent* event) {
  printConfirmed_ = false;
  QDialog::showEvent(event);
  OKBtn->setFocus();
}

void TConfirmPrint::OKBtnClick() {
  printConfirmed_ = true;
  accept();
}

// Esc closes the dialog this way too.
void TConfirmPrint::CancelBtnClick() {
  printConfirmed_ = false;
  reject();
}

void TConfirmPrint::HelpBtnClick() { context_.devices.RunPrinterSetup(this); }

}  // namespace tavoli
