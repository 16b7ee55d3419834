/*
 * Finds the days of a Gregorian year that bear a chosen stem and branch, and shows each with its
 * lunar date. The constructor lays out the controls and wires them up; the handlers keep the picks
 * in stem_ and branch_, and convertClick stores the first hit with its year. nextClick steps on
 * from that stored pair and not from the year field. Picking from a list or pressing a year button
 * disables next_ again, and a successful conversion enables it. Both searches end in ShowDate.
 */
#include "desktop/conversions/ganzhi_day_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "almanac/ganzhi_day.h"
#include "core/calendar_names.h"
#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/program/system_date.h"
#include "desktop/look/window_look.h"

namespace tavoli {

Tkcdto::Tkcdto(DesktopContext& context) : ConversionDialog(context, "Tkcdto", "干支日轉換為公/農曆日", 363, 286) {
  constexpr int captionX = 10;
  constexpr int valueX = 76;
  constexpr int rightCaptionX = 186;
  constexpr int rightValueX = 248;
  constexpr int firstResultRow = 86;
  constexpr int rowStep = 30;

  AddCaption(this, "Label11", "公曆年份", {captionX, 12, 62, 20});
  yearedit_ = AddEditField(this, "yearedit", "0", YearFieldLength, "公曆年份", {valueX, 11, 56, 22});
  QPushButton* defaultyear = AddButton(this, "defaultyear", "使用設定年", {144, 9, 100, 26});
  QPushButton* systemyear = AddButton(this, "systemyear", "使用系統年", {252, 9, 100, 26});

  AddCaption(this, "Label1", "天干", {captionX, 46, 34, 20});
  tin_ = AddStemList(this, "tin", "天干", {48, 44, 64, 24});
  AddCaption(this, "Label2", "地支", {130, 46, 34, 20});
  dey_ = AddBranchList(this, "dey", "地支", {168, 44, 64, 24});

  const char* lunarCaptions[] = {"農曆年份", "農曆月份", "農曆日", "干支"};
  const char* lunarCaptionNames[] = {"label3", "Label5", "Label6", "Label4"};
  const char* gregorianCaptions[] = {"公曆年份", "公曆月份", "公曆日", "週日"};
  const char* gregorianCaptionNames[] = {"Label7", "Label8", "Label9", "Label10"};
  // Addresses of the label members, so the loop below can store each new label in its own member.
  // The four arrays of a side run in parallel: a change of order in one must be made in all four.
  QLabel** lunarResults[] = {&lun_year_, &lun_month_label1_, &lun_day_, &lun_kc_};
  const char* lunarResultNames[] = {"lun_year", "lun_month_label1", "lun_day", "lun_kc"};
  QLabel** gregorianResults[] = {&new_year_, &new_month_, &new_day_, &new_weekday_};
  const char* gregorianResultNames[] = {"new_year", "new_month", "new_day", "new_weekday"};
  for (int row = 0; row < 4; ++row) {
    const int y = firstResultRow + row * rowStep;
    AddCaption(this, lunarCaptionNames[row], lunarCaptions[row], {captionX, y, 64, 20});
    *lunarResults[row] = AddResult(this, lunarResultNames[row], colours::Aqua, {valueX, y, 100, 20});
    AddCaption(this, gregorianCaptionNames[row], gregorianCaptions[row], {rightCaptionX, y, 60, 20});
    *gregorianResults[row] = AddResult(this, gregorianResultNames[row], colours::Lime, {rightValueX, y, 108, 20});
  }

  next_ = AddButton(this, "next", "顯示下一個可能日期", {10, 246, 160, 28});
  next_->setEnabled(false);
  convert_ = AddConvertButton({182, 246, 80, 28});
  // Stays off until both lists have been picked from; changetin and changedey each test for that.
  convert_->setEnabled(false);
  AddQuitButton({272, 246, 80, 28});

  connect(defaultyear, &QPushButton::clicked, this, &Tkcdto::defaultyearClick);
  connect(systemyear, &QPushButton::clicked, this, &Tkcdto::systemyearClick);
  connect(tin_, &QComboBox::activated, this, &Tkcdto::changetin);
  connect(dey_, &QComboBox::activated, this, &Tkcdto::changedey);
  connect(convert_, &QPushButton::clicked, this, &Tkcdto::convertClick);
  connect(next_, &QPushButton::clicked, this, &Tkcdto::nextClick);
}

void Tkcdto::Activated() { defaultyearClick(); }

void Tkcdto::defaultyearClick() {
  yearedit_->setText(Utf8(IntToText(SelectedYear())));
  next_->setEnabled(false);
}

void Tkcdto::systemyearClick() {
  yearedit_->setText(Utf8(IntToText(SystemDate().year)));
  next_->setEnabled(false);
}

// Zero is a valid position, the first stem, so tinPicked_ and not stem_ tells whether a pick was
// made. A new pick also ends the continuation, which belongs to the old name.
void Tkcdto::changetin(int stem) {
  stem_ = stem;
  tinPicked_ = true;
  next_->setEnabled(false);
  convert_->setEnabled(tinPicked_ && deyPicked_);
}

void Tkcdto::changedey(int branch) {
  branch_ = branch;
  deyPicked_ = true;
  next_->setEnabled(false);
  convert_->setEnabled(tinPicked_ && deyPicked_);
}

void Tkcdto::convertClick() {
  const int year = FieldNumber(*yearedit_);
  const Conversion<JD> first = FirstGanzhiDate(year, stem_, branch_);
  if (!first) {
    // Stems and branches advance together, so only positions of equal parity ever meet: stem 0
    // goes with branch 0 or 2, not with 1. For such a pair the results are overwritten; any other
    // refusal leaves the labels and the stored candidate as they were.
    if (first.reason() == RefusalReason::GanzhiMismatch) {
      for (QLabel* result : {lun_year_, lun_day_, lun_kc_, new_year_, new_month_, new_day_, new_weekday_}) {
        result->setText(MissingText);
      }
      // The month label may still be red from a leap month, so its colour is set along with the
      // text.
      ShowResult(*lun_month_label1_, MissingText, colours::Aqua);
      next_->setEnabled(false);
    }
    RefuseInput(first.refusal());
    return;
  }
  GanzhiCandidate = *first;
  // The year is kept apart from the field, so typing another year after the conversion does not
  // shift the continuation.
  candidateYear_ = year;
  ShowDate(DescribeGanzhiDate(Almanac(), year, GanzhiCandidate));
  next_->setEnabled(true);
}

// Steps to the next day of the same name in candidateYear_. If the first hit is day 5 of a common
// year, further clicks give days 65, 125, 185, 245, 305 and 365; the click after that finds
// nothing, disables the button and leaves day 365 on show.
void Tkcdto::nextClick() {
  const std::optional<JD> next = NextGanzhiDate(candidateYear_, GanzhiCandidate);
  if (!next) {
    next_->setEnabled(false);
    return;
  }
  GanzhiCandidate = *next;
  ShowDate(DescribeGanzhiDate(Almanac(), candidateYear_, GanzhiCandidate));
}

void Tkcdto::ShowDate(const ConvertedDate& found) {
  new_weekday_->setText(Utf8(WeekdayName(found.day)));
  new_month_->setText(GregorianMonthText(found.date.month));
  new_day_->setText(GregorianDayText(found.date.day));
  new_year_->setText(GregorianYearText(found.date.year));
  if (found.lunar) {
    lun_year_->setText(LunarYearText(found.lunar->year.name));
    ShowLunarMonth(*lun_month_label1_, *found.lunar);
    lun_day_->setText(Utf8(LunarDayName(found.lunar->day) + " 日"));
  } else {
    lun_year_->setText(UnknownText);
    ShowResult(*lun_month_label1_, UnknownText, colours::Aqua);
    lun_day_->setText(UnknownText);
  }
  // Taken from the picks and not from the found date. The two agree because each new pick disables
  // next_ until another conversion.
  lun_kc_->setText(Utf8(StemName(stem_) + BranchName(branch_)));
}

}  // namespace tavoli
