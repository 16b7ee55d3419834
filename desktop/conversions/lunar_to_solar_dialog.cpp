/*
 * Converts a lunar month and day, looked up in the compiled year's month list, to a Gregorian
 * date. OnConvert runs the first search and saves what was asked for, while ShowFound fills the
 * labels and saves where a further search has to start; OnNextDate needs both. A change or click
 * in either field, or a click on the leap box, disables the continuation, so it cannot run for a
 * date other than the one converted. The leap box appears just for month numbers that
 * OffersLeapChoice accepts.
 */
#include "desktop/conversions/lunar_to_solar_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "almanac/lunar_to_solar.h"
#include "core/calendar_names.h"
#include "core/month_code.h"
#include "desktop/context/desktop_context.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/look/accessible_names.h"
#include "desktop/look/colours.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

// Wrap points of the step buttons: "+" on month 12 gives 1, and "-" on month 1 gives 12.
constexpr int LastMonth = 12;
// Lunar months have 29 or 30 days. The day buttons wrap at the longer length whatever month is
// entered, so a 30 can be set for a short month too and is left to the conversion to judge.
constexpr int LastLunarDay = 30;

}  // namespace

LunarToSolarDialog::LunarToSolarDialog(DesktopContext& context) : ConversionDialog(context, "Tltos", "農曆日轉換為公曆日", 326, 190) {
  constexpr int captionX = 8;
  constexpr int valueX = 72;
  constexpr int rightCaptionX = 176;
  constexpr int rightValueX = 236;

  AddCaption(this, "label10", "農曆年份", {captionX, 8, 62, 20});
  lunarYear_ = AddResult(this, "lun_year", colours::Aqua, {valueX, 8, 96, 20});

  AddCaption(this, "Label1", "農曆月份", {captionX, 34, 62, 20});
  // The dialog is the parent and deletes the box with itself.
  leapBox_ = new QCheckBox("閏", this);
  leapBox_->setObjectName("leap");
  leapBox_->setAccessibleName("閏月");
  {
    // Red on the black window, with a white box to tick.
    QPalette palette = leapBox_->palette();
    palette.setColor(QPalette::WindowText, colours::Red);
    palette.setColor(QPalette::Text, colours::Red);
    palette.setColor(QPalette::Base, colours::White);
    palette.setColor(QPalette::Window, colours::Black);
    palette.setColor(QPalette::Button, colours::Black);
    leapBox_->setPalette(palette);
  }
  leapBox_->setGeometry(valueX, 34, 40, 20);
  // Hidden and disabled at first; OfferLeapChoice brings it out when the month number calls for
  // it.
  leapBox_->setEnabled(false);
  leapBox_->hide();
  lunarMonthEdit_ = AddEditField(this, "lun_month_edit", "1", ShortFieldLength, "農曆月份", {114, 33, 28, 22});
  AddCaption(this, "Label9", " 月", {142, 34, 24, 20});
  QPushButton* monthUp = AddButton(this, "addmonth", "+", {168, 33, 22, 22});
  QPushButton* monthDown = AddButton(this, "minusmonth", "-", {192, 33, 22, 22});
  // The buttons of both rows read just "+" and "-", so each is given the name of its field and its
  // direction.
  NameStepButton(*monthUp, "農曆月份", 1);
  NameStepButton(*monthDown, "農曆月份", -1);

  AddCaption(this, "Label2", "農曆日", {captionX, 60, 62, 20});
  lunarDayEdit_ = AddEditField(this, "lun_day_Edit", "1", ShortFieldLength, "農曆日", {114, 59, 28, 22});
  AddCaption(this, "Label11", " 日", {142, 60, 24, 20});
  QPushButton* dayUp = AddButton(this, "addday", "+", {168, 59, 22, 22});
  QPushButton* dayDown = AddButton(this, "minusday", "-", {192, 59, 22, 22});
  NameStepButton(*dayUp, "農曆日", 1);
  NameStepButton(*dayDown, "農曆日", -1);

  AddCaption(this, "Label3", "干支日", {captionX, 86, 62, 20});
  dayName_ = AddResult(this, "lun_kc", colours::Aqua, {valueX, 86, 96, 20});

  AddCaption(this, "Label5", "公曆年份", {captionX, 116, 62, 20});
  gregorianYear_ = AddResult(this, "new_year", colours::Lime, {valueX, 116, 100, 20});
  AddCaption(this, "Label6", "公曆月份", {rightCaptionX, 116, 58, 20});
  gregorianMonth_ = AddResult(this, "new_month", colours::Lime, {rightValueX, 116, 82, 20});
  AddCaption(this, "Label7", "公曆日", {captionX, 140, 62, 20});
  gregorianDay_ = AddResult(this, "new_day", colours::Lime, {valueX, 140, 100, 20});
  AddCaption(this, "Label8", "週日", {rightCaptionX, 140, 58, 20});
  weekday_ = AddResult(this, "new_weekday", colours::Lime, {rightValueX, 140, 82, 20});

  QPushButton* convert = AddConvertButton({8, 162, 64, 24});
  nextButton_ = AddButton(this, "next", "顯示下一個可能日期", {80, 162, 166, 24});
  nextButton_->setEnabled(false);
  AddQuitButton({254, 162, 64, 24});

  // Connected after the fields have received their start text and the other controls exist,
  // because the handlers use leapBox_ and nextButton_, which would still be null earlier.
  connect(lunarMonthEdit_, &QLineEdit::textChanged, this, &LunarToSolarDialog::OnMonthChanged);
  connect(lunarDayEdit_, &QLineEdit::textChanged, this, &LunarToSolarDialog::OnDayChanged);
  // A click that leaves the text unchanged sends no textChanged, so presses are caught through the
  // event filter.
  lunarMonthEdit_->installEventFilter(this);
  lunarDayEdit_->installEventFilter(this);
  connect(leapBox_, &QCheckBox::clicked, this, &LunarToSolarDialog::OnLeapClicked);
  connect(monthUp, &QPushButton::clicked, this, [this] { StepFieldUp(*lunarMonthEdit_, LastMonth); });
  connect(monthDown, &QPushButton::clicked, this, [this] { StepFieldDown(*lunarMonthEdit_, LastMonth); });
  connect(dayUp, &QPushButton::clicked, this, [this] { StepFieldUp(*lunarDayEdit_, LastLunarDay); });
  connect(dayDown, &QPushButton::clicked, this, [this] { StepFieldDown(*lunarDayEdit_, LastLunarDay); });
  connect(convert, &QPushButton::clicked, this, &LunarToSolarDialog::OnConvert);
  connect(nextButton_, &QPushButton::clicked, this, &LunarToSolarDialog::OnNextDate);
}

void LunarToSolarDialog::Activated() {
  // A year compiled since the last conversion has another month list and perhaps another leap
  // month: neither the continuation nor the "閏" box of the old year may stay.
  if (nextButton_->isEnabled() && searchYear_ != SelectedYear()) {
    nextButton_->setEnabled(false);
  }
  // This call can only withdraw the box. A leap choice that the new year brings appears at the
  // next change or click of a field.
  if (leapBox_->isVisible() && !OffersLeapChoice(Almanac(), FieldNumber(*lunarMonthEdit_))) OfferLeapChoice();
}

// Treats a press in a field like a change of its text, which brings back a leap box that OnConvert
// has hidden. The event then goes on to the base class and is not swallowed here.
bool LunarToSolarDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == lunarMonthEdit_) OnMonthChanged();
    if (watched == lunarDayEdit_) OnDayChanged();
  }
  return ConversionDialog::eventFilter(watched, event);
}

void LunarToSolarDialog::OnMonthChanged() {
  OfferLeapChoice();
  nextButton_->setEnabled(false);
}

void LunarToSolarDialog::OnDayChanged() {
  OfferLeapChoice();
  nextButton_->setEnabled(false);
}

// The tick decides which month is searched for, so a continuation of the earlier search no longer
// applies. The clicked signal comes from the user and not from setChecked in OfferLeapChoice.
void LunarToSolarDialog::OnLeapClicked() { nextButton_->setEnabled(false); }

void LunarToSolarDialog::OfferLeapChoice() {
  if (OffersLeapChoice(Almanac(), FieldNumber(*lunarMonthEdit_))) {
    leapBox_->setEnabled(true);
    leapBox_->show();
  } else {
    // The tick must go as well as the box: OnConvert reads isChecked even when the box is hidden
    // and would otherwise ask for a leap month. While the choice stays on offer, the tick is left
    // alone.
    leapBox_->setChecked(false);
    leapBox_->setEnabled(false);
    leapBox_->hide();
  }
}

void LunarToSolarDialog::OnConvert() {
  const int month = FieldNumber(*lunarMonthEdit_);
  const int day = FieldNumber(*lunarDayEdit_);
  const bool leap = leapBox_->isChecked();
  // A leap month has a code of its own, so the search can tell it from the ordinary month of the
  // same number.
  const int code = leap ? LeapCodeOf(month) : month;
  // Shown again at the next change or click of a field.
  if (!leap) leapBox_->hide();

  const Result<ConvertedDate> found = LunarToSolar(Almanac(), code, day);
  if (!found) {
    for (QLabel* result : {dayName_, gregorianDay_, gregorianMonth_, weekday_, gregorianYear_}) result->setText(MissingText);
    // The year itself exists even when the date does not, so its label names the compiled year
    // instead of showing MissingText.
    lunarYear_->setText(LunarYearText({Almanac().yearStem, Almanac().yearBranch}));
    nextButton_->setEnabled(false);
    RefuseInput(found.text());
    return;
  }
  ShowFound(*found);
  // Saved for OnNextDate, which must repeat this search even though the fields are read only here;
  // searchYear_ lets Activated notice that another year has been compiled since.
  searchCode_ = code;
  searchDay_ = day;
  searchYear_ = SelectedYear();
  nextButton_->setEnabled(true);
}

void LunarToSolarDialog::OnNextDate() {
  // A month number occurs at most twice in the list, so one continuation is all there is.
  const Result<ConvertedDate> found = LunarToSolar(Almanac(), searchCode_, searchDay_, searchStart_);
  // When no second month holds the date, the first result stays on show and the button simply goes
  // off.
  if (found) ShowFound(*found);
  nextButton_->setEnabled(false);
}

// Expects found.lunar to be filled, as it is read without a test.
void LunarToSolarDialog::ShowFound(const ConvertedDate& found) {
  lunarYear_->setText(LunarYearText(found.lunar->year.name));
  dayName_->setText(SexagenaryText(found.dayName));
  gregorianDay_->setText(GregorianDayText(found.date.day));
  gregorianMonth_->setText(GregorianMonthText(found.date.month));
  weekday_->setText(ToQString(WeekdayName(found.day)));
  gregorianYear_->setText(GregorianYearText(found.date.year));
  // One past the month just shown, so the continuation does not find it again: a hit at lunation 0
  // makes the next search begin at 1.
  searchStart_ = found.lunar->lunation + 1;
}

}  // namespace tavoli
