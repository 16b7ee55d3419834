#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

// The years bearing a sexagenary name that lie within 59 years of a given year.
class SexagenaryToYearDialog : public ConversionDialog {
  Q_OBJECT

 public:
  explicit SexagenaryToYearDialog(DesktopContext& context);

 protected:
  // The year field gets the compiled year.
  void Activated() override;

 private:
  void OnStemPicked(int stem);
  void OnBranchPicked(int branch);
  void OnConvert();

  QComboBox* stemList_ = nullptr;
  QComboBox* branchList_ = nullptr;
  QLineEdit* yearEdit_ = nullptr;
  QLabel* yearName_ = nullptr;
  QLabel* firstYear_ = nullptr;
  QLabel* secondYear_ = nullptr;
  QPushButton* convertButton_ = nullptr;

  // The picks, and whether each list has ever been picked (never reset).
  int stem_ = 0;
  int branch_ = 0;
  bool stemPicked_ = false;
  bool branchPicked_ = false;
};

}  // namespace tavoli
