#pragma once
// What the three help windows share: a fixed text in a read-only view, "離開", and two picture
// buttons that make the text larger or smaller (1 to 72 points). Each window gives its caption,
// view colour and width, and its text.
#include <QColor>
#include <QDialog>
#include <string_view>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace tavoli {

struct DesktopContext;

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  struct Layout {
    const char* name;
    const char* caption;
    QColor viewColour;
    int viewWidth;
    const std::vector<std::string_view>& text;
  };

  HelpWindow(DesktopContext& context, const Layout& layout);

  int FontPoints() const { return fontPoints_; }
  QStringList Lines() const;

 public slots:
  void OnQuit();
  void OnLarger();
  void OnSmaller();

 private:
  void SetFontPoints(int points);

  DesktopContext& context_;
  QPlainTextEdit* view_;
  QPushButton* quitButton_;
  QPushButton* largerButton_;
  QPushButton* smallerButton_;
  int fontPoints_;
};

}  // namespace tavoli
