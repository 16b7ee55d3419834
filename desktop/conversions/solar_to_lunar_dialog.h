#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

// Month and day of the compiled year to lunar date.
class SolarToLunarDialog : public ConversionDialog {
  Q_OBJECT

 public:
  explicit SolarToLunarDialog(DesktopContext& context);

 protected:
  // The compiled year shown, and "設定為系統日期" offered only while today lies in it.
  void Activated() override;

 private:
  void OnConvert();
  void OnSystemDate();

  QLabel* gregorianYear_ = nullptr;
  QLineEdit* gregorianMonthEdit_ = nullptr;
  QLineEdit* gregorianDayEdit_ = nullptr;
  QLabel* weekday_ = nullptr;
  QLabel* lunarYear_ = nullptr;
  QLabel* lunarMonth_ = nullptr;
  QLabel* lunarDay_ = nullptr;
  QLabel* dayName_ = nullptr;
  QPushButton* systemDateButton_ = nullptr;
};

}  // namespace tavoli
