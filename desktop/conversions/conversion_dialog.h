#pragma once
// What the five conversion dialogs have in common: black, fixed size, no title-bar buttons,
// always on top, centred when first shown, modeless; "轉換" is the default button and "離開" hides
// the dialog, which keeps its fields. Each dialog hears when it becomes the active window.
#include <QDialog>
#include <QRect>
#include <string_view>

class QPushButton;

namespace tavoli {

struct DesktopContext;
namespace internal {
struct YearAlmanac;
}  // namespace internal
using internal::YearAlmanac;

class ConversionDialog : public QDialog {
  Q_OBJECT

 public:
  ConversionDialog(DesktopContext& context, const char* name, const QString& caption, int clientWidth,
                   int clientHeight);

 protected:
  // Each time the dialog becomes the active window (also when the main window's menu shows it).
  virtual void Activated() {}

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Esc does not close the dialog; only "離開" does.
  void reject() override {}

  // "轉換", the default button (Enter presses it), and "離開".
  QPushButton* AddConvertButton(QRect geometry);
  QPushButton* AddQuitButton(QRect geometry);

  // The refusal's text in the message window. Coming back from that window is no new opening of
  // the dialog: the activation handler leaves the fields alone then, so the input stays to be
  // corrected (the year cannot change while the dialog is shown).
  void RefuseInput(std::string_view text, bool warningSound = true);

  const YearAlmanac& Almanac() const;
  int SelectedYear() const;

  DesktopContext& context_;

 private:
  bool centred_ = false;
  bool backFromMessage_ = false;
};

}  // namespace tavoli
