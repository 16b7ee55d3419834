/*
 * Lists the Gregorian years nearest to a given year that bear a picked stem and branch. The two
 * pick handlers store the positions and open the conversion once both are known; OnConvert then
 * passes them on with the year field and shows one or two years. Nothing is kept between
 * conversions except the picks.
 */
#include "desktop/conversions/sexagenary_to_year_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "almanac/sexagenary_year.h"
#include "almanac/text_format.h"
#include "desktop/context/desktop_context.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/look/colours.h"
#include "desktop/look/text_lines.h"

namespace tavoli {

SexagenaryToYearDialog::SexagenaryToYearDialog(DesktopContext& context) : ConversionDialog(context, "Tkcyto", "干支年轉換為公曆年", 342, 142) {
  AddCaption(this, "Label1", "農曆年份", {10, 12, 62, 20});
  stemList_ = AddStemList(this, "tin", "農曆年份天干", {76, 10, 60, 24});
  branchList_ = AddBranchList(this, "dey", "農曆年份地支", {142, 10, 60, 24});

  AddCaption(this, "Label4", "最接近公曆年份: AD", {10, 44, 136, 20});
  yearEdit_ = AddEditField(this, "yearedit", "1986", YearFieldLength, "最接近公曆年份", {148, 43, 60, 22});

  AddCaption(this, "Label2", "以下公曆年份為", {10, 76, 100, 20});
  yearName_ = AddResult(this, "year", colours::Aqua, {112, 76, 45, 20});
  AddCaption(this, "Label3", "年:", {158, 76, 30, 20});
  firstYear_ = AddResult(this, "Result1", colours::Lime, {40, 106, 71, 20});
  secondYear_ = AddResult(this, "Result2", colours::Lime, {124, 106, 71, 20});

  convertButton_ = AddConvertButton({258, 10, 74, 26});
  convertButton_->setEnabled(false);
  AddQuitButton({258, 104, 74, 26});

  connect(stemList_, &QComboBox::activated, this, &SexagenaryToYearDialog::OnStemPicked);
  connect(branchList_, &QComboBox::activated, this, &SexagenaryToYearDialog::OnBranchPicked);
  connect(convertButton_, &QPushButton::clicked, this, &SexagenaryToYearDialog::OnConvert);
}

// Replaces the start text "1986", or whatever was typed, with the compiled year.
void SexagenaryToYearDialog::Activated() { yearEdit_->setText(ToQString(IntText(SelectedYear()))); }

// A separate flag is needed because position 0 is itself a valid stem.
void SexagenaryToYearDialog::OnStemPicked(int stem) {
  stem_ = stem;
  stemPicked_ = true;
  convertButton_->setEnabled(stemPicked_ && branchPicked_);
}

void SexagenaryToYearDialog::OnBranchPicked(int branch) {
  branch_ = branch;
  branchPicked_ = true;
  convertButton_->setEnabled(stemPicked_ && branchPicked_);
}

void SexagenaryToYearDialog::OnConvert() {
  const Result<NearestSexagenaryYears> nearest = NearestYearsOfSexagenary(stem_, branch_, FieldNumber(*yearEdit_));
  // A refusal leaves the name and years of the previous conversion on show.
  if (!nearest) {
    RefuseInput(nearest.text());
    return;
  }
  yearName_->setText(SexagenaryText({stem_, branch_}));
  // When only one year lies that near, the second field is left empty rather than showing a
  // year from the previous conversion.
  firstYear_->setText(nearest->count > 0 ? ToQString(AdBcYearText(nearest->years[0])) : QString());
  // The count is tested before years[1] is read. Names recur every 60 years: near 1986, 甲子 has
  // both 1984 and 2044, whereas 丙寅 is 1986 itself and its neighbours 1926 and 2046 lie a full
  // cycle away.
  secondYear_->setText(nearest->count > 1 ? ToQString(AdBcYearText(nearest->years[1])) : QString());
}

}  // namespace tavoli
