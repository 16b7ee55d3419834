#pragma once
// Qt's printer-setup dialog, which with "print to file" checks the file by opening it (creating a
// missing one and removing it again) before the program's own writer is reached: through a link
// another user planted, that opening would make the link's target. Here the name is checked by the
// program's own rules first and refused, the dialog staying open, before Qt touches it.
#include <QPrintDialog>

namespace tavoli {

class PrinterSetupDialog : public QPrintDialog {
  Q_OBJECT

 public:
  PrinterSetupDialog(QPrinter* printer, QWidget* parent);
  void accept() override;

  // The output file typed in the dialog when it prints to a file, else "".
  QString ChosenOutputFile() const;

 private:
  // Told in a warning, the dialog staying open.
  bool FileRefused();
};

}  // namespace tavoli
