/*
 * Checks the window look, label colours, starting field contents and the ways of opening and
 * leaving that the five conversion dialogs share. The dialogs are looked up by object name among
 * windows that the fixture builds anew for each test, with 1998 as the compiled year. Two tests
 * walk the table of captions and sizes; the others bring tables or lists of their own. No
 * conversion is run here: the tests stop at what a dialog shows before the convert button is
 * pressed.
 */
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "conversion_dialogs_fixture.h"
#include "desktop/conversions/conversion_dialog.h"
#include "desktop/look/colours.h"

namespace tavoli::testing {
namespace {

using ConversionDialogTest = ConversionDialogFixture;

// One row per dialog: the object name it is found by, its title, and its size in pixels. The one
// size is expected as both minimum and maximum, which is what keeps the user from resizing the
// dialog.
struct DialogLook {
  const char* name;
  const char* caption;
  int width, height;
};
const DialogLook Dialogs[] = {
    {"Tltos", "農曆日轉換為公曆日", 326, 190},    {"Tstol", "公曆日轉換為農曆日", 306, 190},
    {"Tkcdto", "干支日轉換為公/農曆日", 363, 286}, {"Tytokcy", "公曆年轉換為干支年", 196, 115},
    {"Tkcyto", "干支年轉換為公曆年", 342, 142},
};

TEST_F(ConversionDialogTest, AllShareTheBlackFixedOnTopLookWithoutTitleBarButtons) {
  for (const DialogLook& look : Dialogs) {
    SCOPED_TRACE(look.name);
    QDialog* dialog = Find<QDialog>(look.name);
    // A missing dialog ends the whole test, not just this pass, because everything below
    // dereferences the pointer.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), look.caption);
    EXPECT_EQ(dialog->minimumSize(), QSize(look.width, look.height));
    EXPECT_EQ(dialog->maximumSize(), QSize(look.width, look.height));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), colours::Black);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    // The four hints are tested as one mask, so a single one of them being set is enough to fail.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowSystemMenuHint));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(Button(dialog, "convert")->isDefault());
    EXPECT_EQ(Button(dialog, "convert")->text(), "轉換");
    EXPECT_EQ(Button(dialog, "quit")->text(), "離開");
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      EXPECT_TRUE(label->font().bold()) << label->objectName().toStdString();
      // Qt reports a pixel size of -1 for a font that was sized in points, so this also demands
      // that the label fonts are set in pixels.
      EXPECT_EQ(label->font().pixelSize(), 13) << label->objectName().toStdString();
    }

    // The checks above work on a hidden dialog, but the position is read only once the window is
    // up and active.
    Activate(dialog);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is the horizontal and vertical offsets added together: one pixel off in each
    // direction gives 2 and passes, while 2 and 1 give 3 and fail.
    EXPECT_LE((dialog->frameGeometry().center() - screenCentre).manhattanLength(), 2);
    EXPECT_FALSE(QApplication::activeModalWidget());
  }
}

TEST_F(ConversionDialogTest, CaptionsAreYellowAndResultsStartEmptyInTheirColours) {
  struct Result {
    const char *dialog, *name;
    QColor colour;
  };
  const Result results[] = {
      {"Tltos", "lun_year", colours::Aqua},    {"Tltos", "lun_kc", colours::Aqua},
      {"Tltos", "new_year", colours::Lime},    {"Tltos", "new_weekday", colours::Lime},
      {"Tstol", "new_weekday", colours::Lime}, {"Tstol", "lun_month_label1", colours::Aqua},
      {"Tstol", "lun_kc", colours::Aqua},      {"Tkcdto", "lun_day", colours::Aqua},
      {"Tkcdto", "new_day", colours::Lime},    {"Tytokcy", "kcy", colours::Aqua},
      {"Tkcyto", "year", colours::Aqua},       {"Tkcyto", "Result1", colours::Lime},
      {"Tkcyto", "Result2", colours::Lime},
  };
  // Nothing has been shown or activated in this test, so the labels are still as the program built
  // them and have to be empty.
  for (const Result& result : results) {
    QLabel* label = Label(Find(result.dialog), result.name);
    EXPECT_EQ(TextColour(label), result.colour) << result.dialog << " " << result.name;
    EXPECT_TRUE(label->text().isEmpty()) << result.dialog << " " << result.name;
  }
  for (const char* dialog : {"Tltos", "Tstol", "Tkcdto", "Tkcyto"}) {
    EXPECT_EQ(TextColour(Label(Find(dialog), "Label1")), colours::Yellow) << dialog;
  }
  EXPECT_EQ(Label(Find("Tytokcy"), "Label1")->text(), "請輸入公曆年份:");
  EXPECT_EQ(Label(Find("Tkcyto"), "Label4")->text(), "最接近公曆年份: AD");
  EXPECT_EQ(TextColour(Control<QCheckBox>(Find("Tltos"), "leap")), colours::Red);
}

TEST_F(ConversionDialogTest, EditFieldsHoldTheirStartTextsAndLengths) {
  struct Field {
    const char *dialog, *name, *startText, *accessibleName;
    int maxLength;
  };
  // These are the texts before any activation: Tkcyto holds 1986 here, and the activation test
  // below sees 1998 in the same field. A length of 5 leaves room for a sign and four digits, as in
  // -2639.
  const Field fields[] = {
      {"Tltos", "lun_month_edit", "1", "農曆月份", 2}, {"Tltos", "lun_day_Edit", "1", "農曆日", 2},
      {"Tstol", "new_month", "1", "公曆月份", 2},      {"Tstol", "new_day", "1", "公曆日", 2},
      {"Tkcdto", "yearedit", "0", "公曆年份", 5},      {"Tytokcy", "yearedit", "-2639", "請輸入公曆年份", 5},
      {"Tkcyto", "yearedit", "1986", "最接近公曆年份", 5},
  };
  for (const Field& field : fields) {
    SCOPED_TRACE(std::string(field.dialog) + " " + field.name);
    QLineEdit* edit = Edit(Find(field.dialog), field.name);
    EXPECT_EQ(edit->text(), field.startText);
    EXPECT_EQ(edit->accessibleName(), field.accessibleName);
    EXPECT_EQ(edit->maxLength(), field.maxLength);
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(edit->palette().color(QPalette::Text), colours::Black);
    EXPECT_EQ(edit->palette().color(QPalette::Base), colours::White);
  }
  for (const char* dialog : {"Tkcdto", "Tkcyto"}) {
    QComboBox* stems = List(Find(dialog), "tin");
    QComboBox* branches = List(Find(dialog), "dey");
    // The counts are asserted first so that items 9 and 11 below are known to be the last entries;
    // checking both ends then catches a list that is shifted or reversed.
    ASSERT_EQ(stems->count(), 10);
    ASSERT_EQ(branches->count(), 12);
    EXPECT_EQ(stems->itemText(0), "甲");
    EXPECT_EQ(stems->itemText(9), "癸");
    EXPECT_EQ(branches->itemText(0), "子");
    EXPECT_EQ(branches->itemText(11), "亥");
    EXPECT_FALSE(stems->isEditable());
    EXPECT_FALSE(stems->accessibleName().isEmpty());
    EXPECT_FALSE(branches->accessibleName().isEmpty());
  }
}

TEST_F(ConversionDialogTest, ShownByAMenuItemTheDialogRunsItsActivationHandler) {
  // The main window's menu calls show() and nothing else.
  QWidget* main = Find("TFirstMenu");
  // The main window is made active first, so that showing the dialog has to move the activation
  // from one window to the other.
  Activate(main);
  QWidget* dialog = Find("Tkcyto");
  // The fixture's Activate is avoided on purpose here, since it also calls activateWindow() and
  // would hide a dialog that does not become active by show() alone.
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  // The field was built with 1986, so finding the selected year in it shows that the handler has
  // run.
  EXPECT_EQ(Edit(dialog, "yearedit")->text(), "1998");
}

TEST_F(ConversionDialogTest, OnlyLeaveHidesTheDialogAndItsFieldsStay) {
  for (const DialogLook& look : Dialogs) {
    SCOPED_TRACE(look.name);
    QDialog* dialog = Find<QDialog>(look.name);
    Activate(dialog);
    QLineEdit* field = dialog->findChildren<QLineEdit*>().front();
    // A single digit fits every field, even those limited to two characters, and it is typed after
    // activation, which may itself set the field.
    Type(field, "7");
    // A plain QDialog is rejected and hidden by Escape, so the dialog has to suppress that default
    // to pass.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    Click(Button(dialog, "quit"));
    EXPECT_FALSE(dialog->isVisible());
    // Leaving only hides the dialog; the widget still exists and its field can be read.
    EXPECT_EQ(field->text(), "7");
  }
}

}  // namespace
}  // namespace tavoli::testing
