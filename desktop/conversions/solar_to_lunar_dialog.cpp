#include "desktop/conversions/solar_to_lunar_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "almanac/solar_to_lunar.h"
#include "core/calendar_names.h"
#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/program/system_date.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

constexpr int LastMonth = 12;
// Whatever the month: the field is stepped, not checked.
constexpr int LastDay = 31;

}  // namespace

Tstol::Tstol(DesktopContext& context) : ConversionDialog(context, "Tstol", "公曆日轉換為農曆日", 306, 190) {
  constexpr int captionX = 8;
  constexpr int valueX = 72;
  constexpr int rightCaptionX = 160;
  constexpr int rightValueX = 220;

  AddCaption(this, "Label8", "公曆年份", {captionX, 8, 62, 20});
  new_year_ = AddResult(this, "new_year", colours::Lime, {valueX, 8, 110, 20});

  AddCaption(this, "Label1", "公曆月份", {captionX, 34, 62, 20});
  new_month_ = AddEditField(this, "new_month", "1", ShortFieldLength, "公曆月份", {valueX, 33, 28, 22});
  AddCaption(this, "Label9", " 月", {100, 34, 24, 20});
  QPushButton* addmonth = AddButton(this, "addmonth", "+", {126, 33, 22, 22});
  QPushButton* minusmonth = AddButton(this, "minusmonth", "-", {150, 33, 22, 22});

  AddCaption(this, "Label2", "公曆日", {captionX, 60, 62, 20});
  new_day_ = AddEditField(this, "new_day", "1", ShortFieldLength, "公曆日", {valueX, 59, 28, 22});
  AddCaption(this, "Label10", " 日", {100, 60, 24, 20});
  QPushButton* addday = AddButton(this, "addday", "+", {126, 59, 22, 22});
  QPushButton* minusday = AddButton(this, "minusday", "-", {150, 59, 22, 22});

  defaultdate_ = AddButton(this, "defaultdate", "設定為系統日期", {182, 45, 116, 26});
  defaultdate_->setEnabled(false);

  AddCaption(this, "Label3", "週日", {captionX, 86, 62, 20});
  new_weekday_ = AddResult(this, "new_weekday", colours::Lime, {valueX, 86, 82, 20});

  AddCaption(this, "Label4", "農曆年份", {captionX, 116, 62, 20});
  lun_year_ = AddResult(this, "lun_year", colours::Aqua, {valueX, 116, 82, 20});
  AddCaption(this, "Label5", "農曆月份", {rightCaptionX, 116, 58, 20});
  lun_month_label1_ = AddResult(this, "lun_month_label1", colours::Aqua, {rightValueX, 116, 80, 20});
  AddCaption(this, "Label6", "農曆日", {captionX, 140, 62, 20});
  lun_day_ = AddResult(this, "lun_day", colours::Aqua, {valueX, 140, 82, 20});
  AddCaption(this, "Label7", "干支日", {rightCaptionX, 140, 58, 20});
  lun_kc_ = AddResult(this, "lun_kc", colours::Aqua, {rightValueX, 140, 80, 20});

  QPushButton* convert = AddConvertButton({8, 162, 72, 24});
  AddQuitButton({226, 162, 72, 24});

  connect(addmonth, &QPushButton::clicked, this, [this] { StepFieldUp(*new_month_, LastMonth); });
  connect(minusmonth, &QPushButton::clicked, this, [this] { StepFieldDown(*new_month_, LastMonth); });
  connect(addday, &QPushButton::clicked, this, [this] { StepFieldUp(*new_day_, LastDay); });
  connect(minusday, &QPushButton::clicked, this, [this] { StepFieldDown(*new_day_, LastDay); });
  connect(convert, &QPushButton::clicked, this, &Tstol::convertClick);
  connect(defaultdate_, &QPushButton::clicked, this, &Tstol::defaultdateClick);
}

void Tstol::Activated() {
  defaultdate_->setEnabled(SystemDate().year == SelectedYear());
  new_year_->setText(GregorianYearText(SelectedYear()));
}

void Tstol::convertClick() {
  const Conversion<ConvertedDate> found = SolarToLunar(Almanac(), FieldNumber(*new_month_), FieldNumber(*new_day_));
  if (!found) {
    for (QLabel* result : {lun_year_, lun_day_, lun_kc_, new_weekday_}) result->setText(MissingText);
    ShowResult(*lun_month_label1_, MissingText, colours::Aqua);
    RefuseInput(found.refusal());
    return;
  }
  const LunarDate& lunar = *found->lunar;
  lun_year_->setText(LunarYearText(lunar.year.name));
  ShowLunarMonth(*lun_month_label1_, lunar);
  lun_day_->setText(Utf8(LunarDayName(lunar.day) + "日"));
  lun_kc_->setText(GanzhiText(found->dayGanzhi));
  new_weekday_->setText(Utf8(WeekdayName(found->day)));
}

void Tstol::defaultdateClick() {
  const CalendarDate today = SystemDate();
  new_month_->setText(Utf8(IntToText(today.month)));
  new_day_->setText(Utf8(IntToText(today.day)));
}

}  // namespace tavoli
