#pragma once
#include <QDialog>

class QPushButton;

namespace tavoli {

struct DesktopContext;

// Every print command of the program asks here first; "設定印表機" chooses the printer and leaves
// the dialog open.
class TConfirmPrint : public QDialog {
  Q_OBJECT

 public:
  explicit TConfirmPrint(DesktopContext& context);

  // Shows the dialog modally; true when it was closed with "列印".
  bool Confirm();
  bool PrintConfirmed() const { return printConfirmed_; }
  void ClearConfirmation() { printConfirmed_ = false; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();

  DesktopContext& context_;
  QPushButton* OKBtn = nullptr;
  bool printConfirmed_ = false;
};

}  // namespace tavoli
