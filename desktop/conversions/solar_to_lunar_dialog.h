#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

// Month and day of the compiled year to lunar date.
class Tstol : public ConversionDialog {
  Q_OBJECT

 public:
  explicit Tstol(DesktopContext& context);

 protected:
  // currentyear: the year shown, and "設定為系統日期" only while today lies in the compiled year.
  void Activated() override;

 private:
  void convertClick();
  void defaultdateClick();

  QLabel* new_year_ = nullptr;
  QLineEdit* new_month_ = nullptr;
  QLineEdit* new_day_ = nullptr;
  QLabel* new_weekday_ = nullptr;
  QLabel* lun_year_ = nullptr;
  QLabel* lun_month_label1_ = nullptr;
  QLabel* lun_day_ = nullptr;
  QLabel* lun_kc_ = nullptr;
  QPushButton* defaultdate_ = nullptr;
};

}  // namespace tavoli
