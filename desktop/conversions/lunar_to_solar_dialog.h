#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

namespace internal {
struct ConvertedDate;
}  // namespace internal
using internal::ConvertedDate;

// Lunar date of the compiled month list to Gregorian date, one month at a time: "轉換" gives the
// first month that holds the date, "顯示下一個可能日期" the one after it.
class LunarToSolarDialog : public ConversionDialog {
  Q_OBJECT

 public:
  explicit LunarToSolarDialog(DesktopContext& context);

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Month or day field changed or clicked: "閏" offered only for the leap month's number.
  void OnMonthChanged();
  void OnDayChanged();
  void OnLeapClicked();
  void OnConvert();
  void OnNextDate();

  void OfferLeapChoice();
  void ShowFound(const ConvertedDate& found);

  QLabel* lunarYear_ = nullptr;
  QCheckBox* leapBox_ = nullptr;
  QLineEdit* lunarMonthEdit_ = nullptr;
  QLineEdit* lunarDayEdit_ = nullptr;
  QLabel* dayName_ = nullptr;
  QLabel* gregorianYear_ = nullptr;
  QLabel* gregorianMonth_ = nullptr;
  QLabel* gregorianDay_ = nullptr;
  QLabel* weekday_ = nullptr;
  QPushButton* nextButton_ = nullptr;

  // Where the continuation looks on, for which date, in which compiled year.
  int searchStart_ = 0;
  int searchCode_ = 0;
  int searchDay_ = 0;
  int searchYear_ = 0;
};

}  // namespace tavoli
