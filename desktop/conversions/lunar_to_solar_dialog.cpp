#include "desktop/conversions/lunar_to_solar_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "core/month_code.h"
#include "almanac/lunar_to_solar.h"
#include "core/calendar_names.h"
#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

constexpr int LastMonth = 12;
constexpr int LastLunarDay = 30;

}  // namespace

Tltos::Tltos(DesktopContext& context) : ConversionDialog(context, "Tltos", "農曆日轉換為公曆日", 326, 190) {
  constexpr int captionX = 8;
  constexpr int valueX = 72;
  constexpr int rightCaptionX = 176;
  constexpr int rightValueX = 236;

  AddCaption(this, "label10", "農曆年份", {captionX, 8, 62, 20});
  lun_year_ = AddResult(this, "lun_year", colours::Aqua, {valueX, 8, 96, 20});

  AddCaption(this, "Label1", "農曆月份", {captionX, 34, 62, 20});
  leap_ = new QCheckBox("閏", this);
  leap_->setObjectName("leap");
  leap_->setAccessibleName("閏月");
  {
    // Red on the black window, with a white box to tick.
    QPalette palette = leap_->palette();
    palette.setColor(QPalette::WindowText, colours::Red);
    palette.setColor(QPalette::Text, colours::Red);
    palette.setColor(QPalette::Base, colours::White);
    palette.setColor(QPalette::Window, colours::Black);
    palette.setColor(QPalette::Button, colours::Black);
    leap_->setPalette(palette);
  }
  leap_->setGeometry(valueX, 34, 40, 20);
  leap_->setEnabled(false);
  leap_->hide();
  lun_month_edit_ = AddEditField(this, "lun_month_edit", "1", ShortFieldLength, "農曆月份", {114, 33, 28, 22});
  AddCaption(this, "Label9", " 月", {142, 34, 24, 20});
  QPushButton* addmonth = AddButton(this, "addmonth", "+", {168, 33, 22, 22});
  QPushButton* minusmonth = AddButton(this, "minusmonth", "-", {192, 33, 22, 22});

  AddCaption(this, "Label2", "農曆日", {captionX, 60, 62, 20});
  lun_day_Edit_ = AddEditField(this, "lun_day_Edit", "1", ShortFieldLength, "農曆日", {114, 59, 28, 22});
  AddCaption(this, "Label11", " 日", {142, 60, 24, 20});
  QPushButton* addday = AddButton(this, "addday", "+", {168, 59, 22, 22});
  QPushButton* minusday = AddButton(this, "minusday", "-", {192, 59, 22, 22});

  AddCaption(this, "Label3", "干支日", {captionX, 86, 62, 20});
  lun_kc_ = AddResult(this, "lun_kc", colours::Aqua, {valueX, 86, 96, 20});

  AddCaption(this, "Label5", "公曆年份", {captionX, 116, 62, 20});
  new_year_ = AddResult(this, "new_year", colours::Lime, {valueX, 116, 100, 20});
  AddCaption(this, "Label6", "公曆月份", {rightCaptionX, 116, 58, 20});
  new_month_ = AddResult(this, "new_month", colours::Lime, {rightValueX, 116, 82, 20});
  AddCaption(this, "Label7", "公曆日", {captionX, 140, 62, 20});
  new_day_ = AddResult(this, "new_day", colours::Lime, {valueX, 140, 100, 20});
  AddCaption(this, "Label8", "週日", {rightCaptionX, 140, 58, 20});
  new_weekday_ = AddResult(this, "new_weekday", colours::Lime, {rightValueX, 140, 82, 20});

  QPushButton* convert = AddConvertButton({8, 162, 64, 24});
  next_ = AddButton(this, "next", "顯示下一個可能日期", {80, 162, 166, 24});
  next_->setEnabled(false);
  AddQuitButton({254, 162, 64, 24});

  connect(lun_month_edit_, &QLineEdit::textChanged, this, &Tltos::changemonth);
  connect(lun_day_Edit_, &QLineEdit::textChanged, this, &Tltos::changeday);
  lun_month_edit_->installEventFilter(this);
  lun_day_Edit_->installEventFilter(this);
  connect(leap_, &QCheckBox::clicked, this, &Tltos::leapClick);
  connect(addmonth, &QPushButton::clicked, this, [this] { StepFieldUp(*lun_month_edit_, LastMonth); });
  connect(minusmonth, &QPushButton::clicked, this, [this] { StepFieldDown(*lun_month_edit_, LastMonth); });
  connect(addday, &QPushButton::clicked, this, [this] { StepFieldUp(*lun_day_Edit_, LastLunarDay); });
  connect(minusday, &QPushButton::clicked, this, [this] { StepFieldDown(*lun_day_Edit_, LastLunarDay); });
  connect(convert, &QPushButton::clicked, this, &Tltos::convertClick);
  connect(next_, &QPushButton::clicked, this, &Tltos::nextClick);
}

void Tltos::Activated() {
  // A year compiled since the last conversion has another month list and perhaps another leap
  // month: neither the continuation nor the "閏" box of the old year may stay.
  if (next_->isEnabled() && searchYear_ != SelectedYear()) {
    next_->setEnabled(false);
  }
  if (leap_->isVisible() && !OffersLeapChoice(Almanac(), FieldNumber(*lun_month_edit_))) OfferLeapChoice();
}

bool Tltos::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == lun_month_edit_) changemonth();
    if (watched == lun_day_Edit_) changeday();
  }
  return ConversionDialog::eventFilter(watched, event);
}

void Tltos::changemonth() {
  OfferLeapChoice();
  next_->setEnabled(false);
}

void Tltos::changeday() {
  OfferLeapChoice();
  next_->setEnabled(false);
}

void Tltos::leapClick() { next_->setEnabled(false); }

void Tltos::OfferLeapChoice() {
  if (OffersLeapChoice(Almanac(), FieldNumber(*lun_month_edit_))) {
    leap_->setEnabled(true);
    leap_->show();
  } else {
    leap_->setChecked(false);
    leap_->setEnabled(false);
    leap_->hide();
  }
}

void Tltos::convertClick() {
  const int month = FieldNumber(*lun_month_edit_);
  const int day = FieldNumber(*lun_day_Edit_);
  const bool leap = leap_->isChecked();
  const int code = leap ? LeapCodeOf(month) : month;
  // Shown again at the next change or click of a field.
  if (!leap) leap_->hide();

  const Conversion<ConvertedDate> found = LunarToSolar(Almanac(), code, day);
  if (!found) {
    for (QLabel* result : {lun_kc_, new_day_, new_month_, new_weekday_, new_year_}) result->setText(MissingText);
    lun_year_->setText(LunarYearText({Almanac().YearStem, Almanac().YearBranch}));
    next_->setEnabled(false);
    RefuseInput(found.refusal());
    return;
  }
  ShowFound(*found);
  searchCode_ = code;
  searchDay_ = day;
  searchYear_ = SelectedYear();
  next_->setEnabled(true);
}

void Tltos::nextClick() {
  // A month number occurs at most twice in the list, so one continuation is all there is.
  const Conversion<ConvertedDate> found = LunarToSolar(Almanac(), searchCode_, searchDay_, SearchStart);
  if (found) ShowFound(*found);
  next_->setEnabled(false);
}

void Tltos::ShowFound(const ConvertedDate& found) {
  lun_year_->setText(LunarYearText(found.lunar->year.name));
  lun_kc_->setText(GanzhiText(found.dayGanzhi));
  new_day_->setText(GregorianDayText(found.date.day));
  new_month_->setText(GregorianMonthText(found.date.month));
  new_weekday_->setText(Utf8(WeekdayName(found.day)));
  new_year_->setText(GregorianYearText(found.date.year));
  SearchStart = found.lunar->lunation + 1;
}

}  // namespace tavoli
