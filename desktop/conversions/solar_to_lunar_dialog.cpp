/*
 * Turns a month and day of the compiled year into the lunar date, weekday and day name shown in
 * the result labels. The constructor lays out the widgets and connects the buttons; Activated then
 * brings in what depends on the selected year. Stepping and the system date button only alter the
 * two edit fields, and OnConvert is the one place that reads them for a conversion, passes them to
 * SolarToLunar and fills the results or reports the refusal.
 */
#include "desktop/conversions/solar_to_lunar_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "almanac/solar_to_lunar.h"
#include "almanac/text_format.h"
#include "core/calendar_names.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/system_date.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/look/accessible_names.h"
#include "desktop/look/colours.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

constexpr int LastMonth = 12;
// Whatever the month: the field is stepped, not checked.
constexpr int LastDay = 31;

}  // namespace

SolarToLunarDialog::SolarToLunarDialog(DesktopContext& context) : ConversionDialog(context, "Tstol", "公曆日轉換為農曆日", 306, 190) {
  constexpr int captionX = 8;
  constexpr int valueX = 72;
  constexpr int rightCaptionX = 160;
  constexpr int rightValueX = 220;

  AddCaption(this, "Label8", "公曆年份", {captionX, 8, 62, 20});
  gregorianYear_ = AddResult(this, "new_year", colours::Lime, {valueX, 8, 110, 20});

  AddCaption(this, "Label1", "公曆月份", {captionX, 34, 62, 20});
  gregorianMonthEdit_ = AddEditField(this, "new_month", "1", ShortFieldLength, "公曆月份", {valueX, 33, 28, 22});
  AddCaption(this, "Label9", " 月", {100, 34, 24, 20});
  QPushButton* monthUp = AddButton(this, "addmonth", "+", {126, 33, 22, 22});
  QPushButton* monthDown = AddButton(this, "minusmonth", "-", {150, 33, 22, 22});
  NameStepButton(*monthUp, "公曆月份", 1);
  NameStepButton(*monthDown, "公曆月份", -1);

  AddCaption(this, "Label2", "公曆日", {captionX, 60, 62, 20});
  gregorianDayEdit_ = AddEditField(this, "new_day", "1", ShortFieldLength, "公曆日", {valueX, 59, 28, 22});
  AddCaption(this, "Label10", " 日", {100, 60, 24, 20});
  QPushButton* dayUp = AddButton(this, "addday", "+", {126, 59, 22, 22});
  QPushButton* dayDown = AddButton(this, "minusday", "-", {150, 59, 22, 22});
  NameStepButton(*dayUp, "公曆日", 1);
  NameStepButton(*dayDown, "公曆日", -1);

  systemDateButton_ = AddButton(this, "defaultdate", "設定為系統日期", {182, 45, 116, 26});
  // Off until Activated has compared the system year with the selected one.
  systemDateButton_->setEnabled(false);

  AddCaption(this, "Label3", "週日", {captionX, 86, 62, 20});
  weekday_ = AddResult(this, "new_weekday", colours::Lime, {valueX, 86, 82, 20});

  AddCaption(this, "Label4", "農曆年份", {captionX, 116, 62, 20});
  lunarYear_ = AddResult(this, "lun_year", colours::Aqua, {valueX, 116, 82, 20});
  AddCaption(this, "Label5", "農曆月份", {rightCaptionX, 116, 58, 20});
  lunarMonth_ = AddResult(this, "lun_month_label1", colours::Aqua, {rightValueX, 116, 80, 20});
  AddCaption(this, "Label6", "農曆日", {captionX, 140, 62, 20});
  lunarDay_ = AddResult(this, "lun_day", colours::Aqua, {valueX, 140, 82, 20});
  AddCaption(this, "Label7", "干支日", {rightCaptionX, 140, 58, 20});
  dayName_ = AddResult(this, "lun_kc", colours::Aqua, {rightValueX, 140, 80, 20});

  QPushButton* convert = AddConvertButton({8, 162, 72, 24});
  AddQuitButton({226, 162, 72, 24});

  // The fields are passed by reference, so a click steps the number that is in them at that
  // moment, typed or stepped.
  connect(monthUp, &QPushButton::clicked, this, [this] { StepFieldUp(*gregorianMonthEdit_, LastMonth); });
  connect(monthDown, &QPushButton::clicked, this, [this] { StepFieldDown(*gregorianMonthEdit_, LastMonth); });
  connect(dayUp, &QPushButton::clicked, this, [this] { StepFieldUp(*gregorianDayEdit_, LastDay); });
  connect(dayDown, &QPushButton::clicked, this, [this] { StepFieldDown(*gregorianDayEdit_, LastDay); });
  connect(convert, &QPushButton::clicked, this, &SolarToLunarDialog::OnConvert);
  connect(systemDateButton_, &QPushButton::clicked, this, &SolarToLunarDialog::OnSystemDate);
}

void SolarToLunarDialog::Activated() {
  // OnSystemDate copies a month and a day but no year. With 2024 selected and a system date of 5
  // March 2025, the fields would read 3 and 5 and mean March 2024, so the button stays off unless
  // the years match.
  systemDateButton_->setEnabled(SystemDate().year == SelectedYear());
  gregorianYear_->setText(GregorianYearText(SelectedYear()));
}

void SolarToLunarDialog::OnConvert() {
  // No range check happens here: the day field can hold 31 in a 30-day month, and such a date is
  // left to SolarToLunar, whose refusal carries the text passed on below.
  const Result<ConvertedDate> found = SolarToLunar(Almanac(), FieldNumber(*gregorianMonthEdit_), FieldNumber(*gregorianDayEdit_));
  if (!found) {
    // Old results are overwritten so that none of them stands beside input that was refused. The
    // lunar month also gets back the Aqua it was built with.
    for (QLabel* result : {lunarYear_, lunarDay_, dayName_, weekday_}) result->setText(MissingText);
    ShowResult(*lunarMonth_, MissingText, colours::Aqua);
    RefuseInput(found.text());
    return;
  }
  const ListedLunarDate& lunar = *found->lunar;
  lunarYear_->setText(LunarYearText(lunar.year.name));
  ShowLunarMonth(*lunarMonth_, lunar);
  lunarDay_->setText(ToQString(LunarDayName(lunar.day) + "日"));
  dayName_->setText(SexagenaryText(found->dayName));
  weekday_->setText(ToQString(WeekdayName(found->day)));
}

void SolarToLunarDialog::OnSystemDate() {
  const CalendarDate today = SystemDate();
  // Changes the input only: the result labels keep the last conversion until OnConvert runs.
  gregorianMonthEdit_->setText(ToQString(IntText(today.month)));
  gregorianDayEdit_->setText(ToQString(IntText(today.day)));
}

}  // namespace tavoli
