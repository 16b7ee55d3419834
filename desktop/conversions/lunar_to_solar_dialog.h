#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

struct ConvertedDate;

// Lunar date of the compiled month list to Gregorian date, one month at a time: "轉換" gives the
// first month that holds the date, "顯示下一個可能日期" the one after it.
class Tltos : public ConversionDialog {
  Q_OBJECT

 public:
  explicit Tltos(DesktopContext& context);

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Month or day field changed or clicked: "閏" offered only for the leap month's number.
  void changemonth();
  void changeday();
  void leapClick();
  void convertClick();
  void nextClick();

  void OfferLeapChoice();
  void ShowFound(const ConvertedDate& found);

  QLabel* lun_year_ = nullptr;
  QCheckBox* leap_ = nullptr;
  QLineEdit* lun_month_edit_ = nullptr;
  QLineEdit* lun_day_Edit_ = nullptr;
  QLabel* lun_kc_ = nullptr;
  QLabel* new_year_ = nullptr;
  QLabel* new_month_ = nullptr;
  QLabel* new_day_ = nullptr;
  QLabel* new_weekday_ = nullptr;
  QPushButton* next_ = nullptr;

  // Where the continuation looks on, for which date, in which compiled year.
  int SearchStart = 0;
  int searchCode_ = 0;
  int searchDay_ = 0;
  int searchYear_ = 0;
};

}  // namespace tavoli
