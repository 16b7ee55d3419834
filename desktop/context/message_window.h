#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace tavoli {

struct DesktopContext;

// The one window through which refusals and failures are told. It stays on top until "確定" is
// pressed, while the window that raised the message can still be used.
class MessageWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MessageWindow(DesktopContext& context);

  // Puts text into the message label and shows the window on top (a shown one is brought forward).
  // The window grows, within the screen, until the whole text shows.
  void ShowMessage(const QString& text);
  // The text as given (the label may show a long path elided).
  QString MessageText() const;

 public slots:
  void OnOk();

 protected:
  bool event(QEvent* event) override;
  void reject() override;

 private:
  void FitToText();

  DesktopContext& context_;
  QString text_;
  QLabel* message_;
  QPushButton* okButton_;
};

// A refusal: the text in the message window, with the warning sound unless told otherwise.
void Refuse(DesktopContext& context, const QString& text, bool warningSound = true);

}  // namespace tavoli
