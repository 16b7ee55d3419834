// What assistive technology is told about the windows and the controls whose face is a sign or a
// picture.
#include <QAccessible>
#include <QAbstractButton>
#include <QPushButton>
#include <set>

#include "year_fixture.h"

namespace tavoli::testing {
namespace {

using AccessibilityTest = YearFixture;

TEST_F(AccessibilityTest, EveryTopLevelWindowIsAWindowOrADialogNotFiller) {
  // A braced list in a range-for needs one element type, so each window pointer is cast to
  // QWidget* first.
  for (QWidget* window : {static_cast<QWidget*>(Context().windows.startWindow),
                          static_cast<QWidget*>(Context().windows.mainWindow),
                          static_cast<QWidget*>(Context().windows.message)}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    // The assertion ends the test here, because the next line calls through the pointer.
    ASSERT_NE(face, nullptr);
    const QAccessible::Role role = face->role();
    EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog)
        << window->objectName().toStdString() << " has role " << role;
  }
}

// The two font buttons read the same in the five display windows and the three help windows.
TEST_F(AccessibilityTest, TheFontButtonsHaveOneNamingInEveryWindow) {
  for (const char* window : {"Toutmonth", "Toutlunmonth", "Toutweather", "Toutphase", "Toutholiday", "Tnewrule",
                             "Tlunrule", "Ttimerule"}) {
    // The expectations below print only the two names, so the trace is what tells which of the
    // eight windows failed.
    SCOPED_TRACE(window);
    QWidget* shown = Find(window);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(In<QAbstractButton>(shown, "BitBtn1")->accessibleName(), "放大字體");
    EXPECT_EQ(In<QAbstractButton>(shown, "BitBtn2")->accessibleName(), "縮小字體");
  }
}

// Each step button says which field it changes; no two buttons of a window read alike.
TEST_F(AccessibilityTest, StepButtonsSayWhichFieldTheyChange) {
  // A row carries its window because button names repeat: "addmonth" is 農曆月份加一 in one converter
  // and 公曆月份加一 in the other.
  const struct {
    QWidget* window;
    const char* button;
    const char* name;
  } steps[] = {
      {Context().windows.lunarToSolar, "addmonth", "農曆月份加一"},
      {Context().windows.lunarToSolar, "minusmonth", "農曆月份減一"},
      {Context().windows.lunarToSolar, "addday", "農曆日加一"},
      {Context().windows.lunarToSolar, "minusday", "農曆日減一"},
      {Context().windows.solarToLunar, "addmonth", "公曆月份加一"},
      {Context().windows.solarToLunar, "minusmonth", "公曆月份減一"},
      {Context().windows.solarToLunar, "addday", "公曆日加一"},
      {Context().windows.solarToLunar, "minusday", "公曆日減一"},
      {Context().windows.startWindow, "addyear", "年份加一"},
      {Context().windows.startWindow, "minus10", "年份減 10"},
      {Context().windows.startWindow, "add500", "年份加 500"},
  };
  for (const auto& step : steps) EXPECT_EQ(In<QAbstractButton>(step.window, step.button)->accessibleName(), step.name);

  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Qt also counts popups such as menus among the top-level widgets. The check covers those
    // whose object name begins with a capital T.
    if (!window->objectName().startsWith('T')) continue;
    // The set starts empty for each window, so a name may recur in another window, as 放大字體 does,
    // but not within one.
    std::set<QString> heard;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      // findChildren descends through all levels. Buttons inside a nested container or a child
      // window are passed over, and only the window's direct children are compared.
      if (button->parent() != window) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
      // The Name text is what a screen reader gets: the accessible name if one is set, otherwise
      // the button's caption. A button without an interface yields an empty string and fails the
      // next check.
      const QString name = face ? face->text(QAccessible::Name) : QString();
      EXPECT_FALSE(name.isEmpty()) << window->objectName().toStdString() << "/" << button->objectName().toStdString();
      // insert returns false in second when the name is already in the set, so the later of two
      // equal buttons is the one reported.
      EXPECT_TRUE(heard.insert(name).second)
          << window->objectName().toStdString() << " has two buttons read as " << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace tavoli::testing
