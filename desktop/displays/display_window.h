#pragma once
// What the five display windows share: the report text in a colouring view with both scroll bars,
// black behind silver fixed-pitch text, its font size in points beside "離開", "列印" and the two
// picture buttons that make the text larger and smaller.
#include <QDialog>
#include <QStringList>
#include <string>

#include "system/outcome.h"

class QLabel;
class QPushButton;

namespace tavoli {

struct DesktopContext;
class ColourMemo;

class DisplayWindow : public QDialog {
  Q_OBJECT

 public:
  // The lines the view holds.
  QStringList Lines() const;
  // Empties the view, for a year whose report files could not be written.
  void ClearView();
  int FontPoints() const { return fontPoints_; }

  static constexpr int SmallestPoints = 1;
  static constexpr int LargestPoints = 72;

 protected:
  struct Layout {
    const char* name;
    const char* caption;
    int clientWidth;
    int clientHeight;
    int viewPixels;       // the view's font at 96 dpi
    int firstButtonLeft;  // the month windows keep the left of the button row for their own
  };
  DisplayWindow(DesktopContext& context, const Layout& layout);

  // Loads a report file (the name without the directory) into the view; the failure when it cannot
  // be read leaves the view as it was.
  Outcome<> LoadReportFile(const std::string& name);
  // As LoadReportFile, the failure shown in the message window.
  bool LoadReportFileOrRefuse(const std::string& name);
  void ShowFontSize();
  // What "列印" prints: the first 25 lines.
  virtual QStringList PrintedLines() const;
  virtual void OnQuit();
  // When shown and whenever the window becomes active: the font size label, and what the window
  // reloads then.
  virtual void Activated();

  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void reject() override;

  // Top of the button row, and the height of its controls.
  int ButtonTop() const;
  static constexpr int ButtonHeight = 28;

  DesktopContext& context_;
  ColourMemo* view_ = nullptr;
  QLabel* fontSizeLabel_ = nullptr;
  QPushButton* quitButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* largerButton_ = nullptr;
  QPushButton* smallerButton_ = nullptr;

 private:
  void OnLarger();
  void OnSmaller();
  void OnPrint();
  void SetFontPoints(int points);

  int fontPoints_ = 9;
  bool centred_ = false;
  bool leftForOwnDialog_ = false;
};

}  // namespace tavoli
