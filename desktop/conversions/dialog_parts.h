#pragma once
// The parts the five conversion dialogs are built from: yellow captions, coloured result labels
// that start empty, short edit fields, the stem and branch lists, the +/- stepping of month and
// day fields, and the result texts they share.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "almanac/converted_date.h"
#include "almanac/sexagenary_cycle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tavoli {

// Month and day fields take two characters, year fields five.
inline constexpr int ShortFieldLength = 2;
inline constexpr int YearFieldLength = 5;

// What every control of the dialogs is drawn in: bold "System", 13 pixels.
QFont DialogFont();

// A yellow field caption.
QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, QRect geometry);
// An empty result label in `colour`, centred in its box unless told otherwise.
QLabel* AddResult(QWidget* parent, const char* name, QColor colour, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignCenter);
// An edit field, black bold on white, holding at most maxLength characters; accessibleName is the
// caption beside it.
QLineEdit* AddEditField(QWidget* parent, const char* name, const QString& startText, int maxLength,
                        const QString& accessibleName, QRect geometry);
// Pick-only lists of the ten stems (StemIndex by position) and the twelve branches
// (BranchIndex), with nothing picked.
QComboBox* AddStemList(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry);
QComboBox* AddBranchList(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry);
// Dark text on a light ground for edit fields, lists and check boxes inside a black window.
void SetLightInputColours(QWidget& input);

// The number an edit field holds, read as every field of the program is.
int FieldNumber(const QLineEdit& field);
// The "+" and "-" buttons: last wraps to 1 and 1 to last, any other value steps by one.
int StepUp(int value, int last);
int StepDown(int value, int last);
void StepFieldUp(QLineEdit& field, int last);
void StepFieldDown(QLineEdit& field, int last);

// "公元 1998 年", "公元前 104 年".
QString GregorianYearText(int year);
// "6 月", "24 日".
QString GregorianMonthText(int month);
QString GregorianDayText(int day);
// "戊寅" and "戊寅年".
QString SexagenaryText(const SexagenaryPair& name);
QString LunarYearText(const SexagenaryPair& name);
// The lunar month's name, red for a leap month and aqua otherwise.
void ShowLunarMonth(QLabel& label, const ListedLunarDate& lunar);
// Result text and its colour together, for labels whose colour varies.
void ShowResult(QLabel& label, const QString& text, QColor colour);

// What a result label shows when the date asked for does not exist, and for the lunar side of
// a day outside the compiled year.
inline constexpr const char* MissingText = "不存在";
inline constexpr const char* UnknownText = "不詳";

}  // namespace tavoli
