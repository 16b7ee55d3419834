#pragma once
// The conversion dialogs under test: all windows built, 1998 compiled as the selected year, and
// the means to use a dialog as a person would (activate it, type, click, pick from a list).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <ostream>

#include "almanac/compile_year.h"
#include "almanac/year_almanac.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/context/system_date.h"
#include "desktop_fixture.h"

// Failure messages show the texts, not their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tavoli::testing {

class ConversionDialogFixture : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    SelectYear(1998);
  }
  void TearDown() override {
    FixSystemDate(std::nullopt);
    DesktopFixture::TearDown();
  }

  // As the start window leaves it after a compilation.
  void SelectYear(int year) {
    DesktopValues& values = Context().values;
    values.selectedYear = year;
    values.almanac = YearAlmanac{};
    values.almanac.selectedYear = year;
    ASSERT_TRUE(CompileYear(values.almanac)) << year;
  }

  // A control of one dialog (names repeat across dialogs).
  template <typename T>
  T* Control(QWidget* dialog, const char* name) {
    T* control = dialog->findChild<T*>(name);
    if (!control) ADD_FAILURE() << "no control " << name << " in " << dialog->objectName().toStdString();
    return control;
  }
  QLabel* Label(QWidget* dialog, const char* name) { return Control<QLabel>(dialog, name); }
  QLineEdit* Edit(QWidget* dialog, const char* name) { return Control<QLineEdit>(dialog, name); }
  QPushButton* Button(QWidget* dialog, const char* name) { return Control<QPushButton>(dialog, name); }
  QComboBox* List(QWidget* dialog, const char* name) { return Control<QComboBox>(dialog, name); }
  QString Text(QWidget* dialog, const char* name) { return Label(dialog, name)->text(); }

  // Shown as the main window's menu shows it, and made the active window.
  void Activate(QWidget* dialog) {
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << dialog->objectName().toStdString();
  }

  // As the main window steps the year: the dialog hidden, another year compiled, and the dialog
  // opened again from the main window's menu.
  void ReopenWithYear(QWidget* dialog, int year) {
    dialog->hide();
    SelectYear(year);
    Activate(Find("TFirstMenu"));
    Activate(dialog);
  }

  // The user answers the message window and goes back to the dialog.
  void ReturnFromMessage(QWidget* dialog) {
    Activate(Find<MessageWindow>("Twrong"));
    Find<MessageWindow>("Twrong")->hide();
    Activate(dialog);
  }

  // Replaces the field's text by typing.
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // A step button pressed on a field holding `from` leaves `to` in it.
  struct FieldStep {
    const char *field, *button, *from, *to;
  };
  void ExpectSteps(QWidget* dialog, std::initializer_list<FieldStep> steps) {
    for (const FieldStep& step : steps) {
      QLineEdit* field = Edit(dialog, step.field);
      Type(field, step.from);
      Click(Button(dialog, step.button));
      EXPECT_EQ(field->text(), step.to) << step.button << " from " << step.from;
    }
  }
  // A pick from the drop-down list.
  static void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // The message window shows `text`, with the warning sound or without it.
  void ExpectRefusal(const QString& text, bool withSound, int warningsBefore) {
    QWidget* message = Find<MessageWindow>("Twrong");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible()) << text.toStdString();
    auto* label = message->findChild<QLabel*>("messages");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(devices_.warnings, warningsBefore + (withSound ? 1 : 0)) << text.toStdString();
  }
  void ExpectNoRefusal() { EXPECT_FALSE(Find<MessageWindow>("Twrong")->isVisible()); }

  static QColor TextColour(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
};

}  // namespace tavoli::testing
