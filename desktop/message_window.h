#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Twrong : public QDialog {
  Q_OBJECT

 public:
  explicit Twrong(DesktopContext& context);

  // Puts text into the message label and shows the window on top (a shown one is brought forward).
  void ShowMessage(const QString& text);

 private:
  DesktopContext& context_;
};

// A refusal: the text in the message window, with the warning sound unless told otherwise.
void Refuse(DesktopContext& context, const QString& text, bool warningSound = true);

}  // namespace tavoli
