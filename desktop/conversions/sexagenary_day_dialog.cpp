/*
 * Looks up the days in a Gregorian year whose sexagenary name matches the picked stem and branch,
 * and describes each in both calendars. The year comes from the edit field, which two buttons can
 * fill, and is read when OnConvert runs. OnConvert leaves its hit in candidate_ and
 * candidateYear_, the starting point that OnNextDate moves forward. The continuation is open only
 * between a successful conversion and the next pick, year button or failed step, which keeps the
 * picks in line with the day on show.
 */
#include "desktop/conversions/sexagenary_day_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "almanac/sexagenary_day.h"
#include "almanac/text_format.h"
#include "core/calendar_names.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/system_date.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/look/colours.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"

namespace tavoli {

SexagenaryDayDialog::SexagenaryDayDialog(DesktopContext& context) : ConversionDialog(context, "Tkcdto", "干支日轉換為公/農曆日", 363, 286) {
  constexpr int captionX = 10;
  constexpr int valueX = 76;
  constexpr int rightCaptionX = 186;
  constexpr int rightValueX = 248;
  constexpr int firstResultRow = 86;
  constexpr int rowStep = 30;

  AddCaption(this, "Label11", "公曆年份", {captionX, 12, 62, 20});
  yearEdit_ = AddEditField(this, "yearedit", "0", YearFieldLength, "公曆年份", {valueX, 11, 56, 22});
  QPushButton* selectedYearButton = AddButton(this, "defaultyear", "使用設定年", {144, 9, 100, 26});
  QPushButton* systemYearButton = AddButton(this, "systemyear", "使用系統年", {252, 9, 100, 26});

  AddCaption(this, "Label1", "天干", {captionX, 46, 34, 20});
  stemList_ = AddStemList(this, "tin", "天干", {48, 44, 64, 24});
  AddCaption(this, "Label2", "地支", {130, 46, 34, 20});
  branchList_ = AddBranchList(this, "dey", "地支", {168, 44, 64, 24});

  const char* lunarCaptions[] = {"農曆年份", "農曆月份", "農曆日", "干支"};
  const char* lunarCaptionNames[] = {"label3", "Label5", "Label6", "Label4"};
  const char* gregorianCaptions[] = {"公曆年份", "公曆月份", "公曆日", "週日"};
  const char* gregorianCaptionNames[] = {"Label7", "Label8", "Label9", "Label10"};
  // Pointers to the members themselves, through which the loop fills them in. Entry n of each
  // array describes row n of its side, so the arrays must stay in step.
  QLabel** lunarResults[] = {&lunarYear_, &lunarMonth_, &lunarDay_, &dayName_};
  const char* lunarResultNames[] = {"lun_year", "lun_month_label1", "lun_day", "lun_kc"};
  QLabel** gregorianResults[] = {&gregorianYear_, &gregorianMonth_, &gregorianDay_, &weekday_};
  const char* gregorianResultNames[] = {"new_year", "new_month", "new_day", "new_weekday"};
  for (int row = 0; row < 4; ++row) {
    // Rows start at 86 and lie 30 pixels apart: the last, row 3, is at 86 + 3 * 30 = 176 and ends
    // at 196, clear of the buttons at 246.
    const int y = firstResultRow + row * rowStep;
    AddCaption(this, lunarCaptionNames[row], lunarCaptions[row], {captionX, y, 64, 20});
    *lunarResults[row] = AddResult(this, lunarResultNames[row], colours::Aqua, {valueX, y, 100, 20});
    AddCaption(this, gregorianCaptionNames[row], gregorianCaptions[row], {rightCaptionX, y, 60, 20});
    *gregorianResults[row] = AddResult(this, gregorianResultNames[row], colours::Lime, {rightValueX, y, 108, 20});
  }

  nextButton_ = AddButton(this, "next", "顯示下一個可能日期", {10, 246, 160, 28});
  nextButton_->setEnabled(false);
  convertButton_ = AddConvertButton({182, 246, 80, 28});
  convertButton_->setEnabled(false);
  AddQuitButton({272, 246, 80, 28});

  connect(selectedYearButton, &QPushButton::clicked, this, &SexagenaryDayDialog::OnSelectedYear);
  connect(systemYearButton, &QPushButton::clicked, this, &SexagenaryDayDialog::OnSystemYear);
  // Qt sends activated when the user chooses an entry, even the one already chosen, and not when
  // code sets the index. Its argument is the position in the list, which serves as the stem or
  // branch index.
  connect(stemList_, &QComboBox::activated, this, &SexagenaryDayDialog::OnStemPicked);
  connect(branchList_, &QComboBox::activated, this, &SexagenaryDayDialog::OnBranchPicked);
  connect(convertButton_, &QPushButton::clicked, this, &SexagenaryDayDialog::OnConvert);
  connect(nextButton_, &QPushButton::clicked, this, &SexagenaryDayDialog::OnNextDate);
}

void SexagenaryDayDialog::Activated() { OnSelectedYear(); }

void SexagenaryDayDialog::OnSelectedYear() {
  yearEdit_->setText(ToQString(IntText(SelectedYear())));
  nextButton_->setEnabled(false);
}

void SexagenaryDayDialog::OnSystemYear() {
  yearEdit_->setText(ToQString(IntText(SystemDate().year)));
  // The day on show may lie in another year than the field now names, so stepping on waits for a
  // new conversion.
  nextButton_->setEnabled(false);
}

// Position 0 is a real stem, so stemPicked_ records that a choice was made. Whichever list is
// picked from second enables the conversion.
void SexagenaryDayDialog::OnStemPicked(int stem) {
  stem_ = stem;
  stemPicked_ = true;
  nextButton_->setEnabled(false);
  convertButton_->setEnabled(stemPicked_ && branchPicked_);
}

void SexagenaryDayDialog::OnBranchPicked(int branch) {
  branch_ = branch;
  branchPicked_ = true;
  nextButton_->setEnabled(false);
  convertButton_->setEnabled(stemPicked_ && branchPicked_);
}

// Only a complete success replaces candidate_ and candidateYear_; each refusal returns before they
// are touched.
void SexagenaryDayDialog::OnConvert() {
  const int year = FieldNumber(*yearEdit_);
  const Result<JD> first = FirstSexagenaryDate(year, stem_, branch_);
  if (!first) {
    // Half of the 120 combinations never occur, since stem and branch positions must be both even
    // or both odd: 0 with 1 is one of them. Then no year can hold the day, and the old results are
    // cleared away. Other refusals leave them standing.
    if (first.refusal() == Refusal::SexagenaryMismatch) {
      for (QLabel* result : {lunarYear_, lunarDay_, dayName_, gregorianYear_, gregorianMonth_, gregorianDay_, weekday_}) {
        result->setText(MissingText);
      }
      // ShowResult resets the colour too, as a leap month shown before would have left the label
      // red.
      ShowResult(*lunarMonth_, MissingText, colours::Aqua);
      nextButton_->setEnabled(false);
    }
    RefuseInput(first.text());
    return;
  }
  candidate_ = *first;
  // OnNextDate uses this copy, so later typing in the year field has no effect on a running
  // continuation.
  candidateYear_ = year;
  ShowDate(DescribeSexagenaryDate(Almanac(), year, candidate_));
  nextButton_->setEnabled(true);
}

void SexagenaryDayDialog::OnNextDate() {
  const std::optional<JD> next = NextSexagenaryDate(candidateYear_, candidate_);
  // No further day in the year: the last one found stays on show and the button goes off. With
  // steps of 60 days, a first hit on day 10 is followed by 70, 130, 190, 250 and 310.
  if (!next) {
    nextButton_->setEnabled(false);
    return;
  }
  candidate_ = *next;
  ShowDate(DescribeSexagenaryDate(Almanac(), candidateYear_, candidate_));
}

void SexagenaryDayDialog::ShowDate(const ConvertedDate& found) {
  weekday_->setText(ToQString(WeekdayName(found.day)));
  gregorianMonth_->setText(GregorianMonthText(found.date.month));
  gregorianDay_->setText(GregorianDayText(found.date.day));
  gregorianYear_->setText(GregorianYearText(found.date.year));
  // The Gregorian side can be filled for each day found, the lunar side only when the day has a
  // lunar date; otherwise its three labels say so instead of keeping old values.
  if (found.lunar) {
    lunarYear_->setText(LunarYearText(found.lunar->year.name));
    ShowLunarMonth(*lunarMonth_, *found.lunar);
    lunarDay_->setText(ToQString(LunarDayName(found.lunar->day) + " 日"));
  } else {
    lunarYear_->setText(UnknownText);
    ShowResult(*lunarMonth_, UnknownText, colours::Aqua);
    lunarDay_->setText(UnknownText);
  }
  // Built from the picks, which cannot have changed since the conversion while the continuation is
  // enabled.
  dayName_->setText(ToQString(SexagenaryName(stem_, branch_)));
}

}  // namespace tavoli
