#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QLabel;
class QLineEdit;

namespace tavoli {

// The sexagenary name of a Gregorian year, as a sentence.
class YearToSexagenaryDialog : public ConversionDialog {
  Q_OBJECT

 public:
  explicit YearToSexagenaryDialog(DesktopContext& context);

 protected:
  // The year field gets the compiled year.
  void Activated() override;

 private:
  void OnConvert();

  QLineEdit* yearEdit_ = nullptr;
  QLabel* sentence_ = nullptr;
};

}  // namespace tavoli
