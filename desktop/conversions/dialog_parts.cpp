/*
 * Builds the captions, results, edit fields and pick lists of the conversion dialogs, and turns
 * calendar values into the text they show. Edit fields and lists are created as children of the
 * given parent, which deletes them with itself. Stepping a field reads its text as a number, moves
 * it by one with wrapping between 1 and a given last value, and writes it back.
 */
#include "desktop/conversions/dialog_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "almanac/text_format.h"
#include "core/calendar_names.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/text_to_int.h"

namespace tavoli {

namespace {

constexpr int StemCount = 10;
constexpr int BranchCount = 12;

QComboBox* AddPickList(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry,
                       const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessibleName);
  list->setEditable(false);
  list->addItems(items);
  // A combo box just filled would otherwise start on its first item. With -1 nothing is selected,
  // so code reading currentIndex() must expect -1 until a choice is made.
  list->setCurrentIndex(-1);
  list->setFont(DialogFont());
  SetLightInputColours(*list);
  list->setGeometry(geometry);
  return list;
}

}  // namespace

QFont DialogFont() { return fonts::System(13, true); }

QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  return AddLabel(parent, name, text, colours::Yellow, DialogFont(), geometry);
}

QLabel* AddResult(QWidget* parent, const char* name, QColor colour, QRect geometry, Qt::Alignment alignment) {
  return AddLabel(parent, name, QString(), colour, DialogFont(), geometry, alignment);
}

QLineEdit* AddEditField(QWidget* parent, const char* name, const QString& startText, int maxLength,
                        const QString& accessibleName, QRect geometry) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(accessibleName);
  // The limit also holds for text set by the program: a longer startText is cut to maxLength.
  field->setMaxLength(maxLength);
  field->setText(startText);
  field->setFont(DialogFont());
  SetLightInputColours(*field);
  field->setGeometry(geometry);
  return field;
}

QComboBox* AddStemList(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry) {
  QStringList stems;
  // Items are added in index order, so a list position from 0 to 9 is also the number StemName()
  // takes.
  for (int i = 0; i < StemCount; ++i) stems << ToQString(StemName(i));
  return AddPickList(parent, name, accessibleName, geometry, stems);
}

QComboBox* AddBranchList(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry) {
  QStringList branches;
  // As with the stems, positions 0 to 11 match the numbers BranchName() takes.
  for (int i = 0; i < BranchCount; ++i) branches << ToQString(BranchName(i));
  return AddPickList(parent, name, accessibleName, geometry, branches);
}

void SetLightInputColours(QWidget& input) {
  // Set role by role: a role left unset would be inherited from the black window.
  QPalette palette = input.palette();
  // No colour group is named, so each colour applies to the active, inactive and disabled states
  // alike.
  palette.setColor(QPalette::Base, colours::White);
  palette.setColor(QPalette::Text, colours::Black);
  palette.setColor(QPalette::Window, colours::Silver);
  palette.setColor(QPalette::WindowText, colours::Black);
  palette.setColor(QPalette::Button, colours::Silver);
  palette.setColor(QPalette::ButtonText, colours::Black);
  input.setPalette(palette);
}

int FieldNumber(const QLineEdit& field) { return TextToInt(field.text().toStdString()); }

// Expects a value from 1 to last. With last 12, 11 gives 12 and 12 gives 1; only a value equal to
// last wraps.
int StepUp(int value, int last) { return value == last ? 1 : value + 1; }
// The mirror of StepUp(): with last 12, 2 gives 1 and 1 gives 12.
int StepDown(int value, int last) { return value == 1 ? last : value - 1; }

// Starts from the text in the field at the time of the call, so a number typed by hand is stepped
// too.
void StepFieldUp(QLineEdit& field, int last) {
  ShowWholeText(field, ToQString(IntText(StepUp(FieldNumber(field), last))));
}

void StepFieldDown(QLineEdit& field, int last) {
  ShowWholeText(field, ToQString(IntText(StepDown(FieldNumber(field), last))));
}

QString GregorianYearText(int year) { return ToQString(EraYearText(year) + " 年"); }
QString GregorianMonthText(int month) { return ToQString(IntText(month) + " 月"); }
QString GregorianDayText(int day) { return ToQString(IntText(day) + " 日"); }

QString SexagenaryText(const SexagenaryPair& name) { return ToQString(SexagenaryName(name)); }
// The year sign follows without a blank, unlike in the Gregorian texts above.
QString LunarYearText(const SexagenaryPair& name) { return SexagenaryText(name) + "年"; }

void ShowLunarMonth(QLabel& label, const ListedLunarDate& lunar) {
  ShowResult(label, ToQString(LunarMonthName(lunar.monthCode)), lunar.isLeap() ? colours::Red : colours::Aqua);
}

// Text and colour are set together, so a label used again does not keep the colour of its last
// result, such as the red of a leap month.
void ShowResult(QLabel& label, const QString& text, QColor colour) {
  label.setText(text);
  SetTextColour(label, colour);
}

}  // namespace tavoli
