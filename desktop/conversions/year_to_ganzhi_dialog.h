#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QLabel;
class QLineEdit;

namespace tavoli {

// The sexagenary name of a Gregorian year, as a sentence.
class Tytokcy : public ConversionDialog {
  Q_OBJECT

 public:
  explicit Tytokcy(DesktopContext& context);

 protected:
  // defaultyear: the year field gets the compiled year.
  void Activated() override;

 private:
  void convertClick();

  QLineEdit* yearedit_ = nullptr;
  QLabel* kcy_ = nullptr;
};

}  // namespace tavoli
