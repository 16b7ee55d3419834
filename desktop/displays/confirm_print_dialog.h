#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace tavoli {

struct DesktopContext;

// Every print command of the program asks here first; "設定印表機" chooses the printer and leaves
// the dialog open.
class PrintConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintConfirmDialog(DesktopContext& context);

  // Shows the dialog modally; true when it was closed with "列印".
  bool Confirm();
  bool PrintConfirmed() const { return printConfirmed_; }
  void ClearConfirmation() { printConfirmed_ = false; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnPrint();
  void OnCancel();
  void OnPrinterSetup();
  // "準備列印至預設印表機", or the file or the printer the setup chose.
  void ShowTarget();

  DesktopContext& context_;
  QLabel* target_ = nullptr;
  QPushButton* printButton_ = nullptr;
  bool printConfirmed_ = false;
};

}  // namespace tavoli
