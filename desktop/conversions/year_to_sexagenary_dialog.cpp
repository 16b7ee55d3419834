/*
 * Shows the sexagenary name of a typed Gregorian year as a sentence. Activated puts the selected
 * year into the field, and OnConvert reads the field, has SexagenaryYearSentence word the answer
 * and shows it or passes on the refusal.
 */
#include "desktop/conversions/year_to_sexagenary_dialog.h"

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

YearToSexagenaryDialog::YearToSexagenaryDialog(DesktopContext& context) : ConversionDialog(context, "Tytokcy", "公曆年轉換為干支年", 196, 115) {
  AddCaption(this, "Label1", "請輸入公曆年份:", {8, 10, 112, 20});
  // The starting text stands only until Activated writes the selected year over it.
  yearEdit_ = AddEditField(this, "yearedit", "-2639", YearFieldLength, "請輸入公曆年份", {122, 9, 64, 22});
  sentence_ = AddResult(this, "kcy", colours::Aqua, {14, 42, 167, 20}, Qt::AlignLeft | Qt::AlignVCenter);
  QPushButton* convert = AddConvertButton({14, 78, 76, 26});
  AddQuitButton({106, 78, 76, 26});
  connect(convert, &QPushButton::clicked, this, &YearToSexagenaryDialog::OnConvert);
}

void YearToSexagenaryDialog::Activated() { yearEdit_->setText(ToQString(IntText(SelectedYear()))); }

void YearToSexagenaryDialog::OnConvert() {
  const Result<std::string> sentence = SexagenaryYearSentence(FieldNumber(*yearEdit_));
  if (!sentence) {
    // The one refusal of the program that makes no sound.
    RefuseInput(sentence.text(), false);
    // sentence_ is not written on this path, so an earlier answer is not replaced here.
    return;
  }
  sentence_->setText(ToQString(*sentence));
}

}  // namespace tavoli
