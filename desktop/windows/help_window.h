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

class THelpWindow : public QDialog {
  Q_OBJECT

 public:
  struct Design {
    const char* name;
    const char* caption;
    QColor viewColour;
    int viewWidth;
    const std::vector<std::string_view>& text;
  };

  THelpWindow(DesktopContext& context, const Design& design);

  int FontPoints() const { return fontPoints_; }
  QStringList Lines() const;

 public slots:
  void okClick();
  void BitBtn1Click();
  void BitBtn2Click();

 private:
  void SetFontPoints(int points);

  DesktopContext& context_;
  QPlainTextEdit* Memo;
  QPushButton* ok;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  int fontPoints_;
};

}  // namespace tavoli
