#pragma once
#include "core/julian_day.h"
#include "desktop/conversions/conversion_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

namespace internal {
struct ConvertedDate;
}  // namespace internal
using internal::ConvertedDate;

// The days of a Gregorian year that carry a sexagenary name, one every 60 days: "轉換" gives the
// first, "顯示下一個可能日期" each further one up to 31 December.
class SexagenaryDayDialog : public ConversionDialog {
  Q_OBJECT

 public:
  explicit SexagenaryDayDialog(DesktopContext& context);

 protected:
  // As OnSelectedYear.
  void Activated() override;

 private:
  void OnSelectedYear();
  void OnSystemYear();
  void OnStemPicked(int stem);
  void OnBranchPicked(int branch);
  void OnConvert();
  void OnNextDate();

  void ShowDate(const ConvertedDate& found);

  QLineEdit* yearEdit_ = nullptr;
  QComboBox* stemList_ = nullptr;
  QComboBox* branchList_ = nullptr;
  QLabel* lunarYear_ = nullptr;
  QLabel* lunarMonth_ = nullptr;
  QLabel* lunarDay_ = nullptr;
  QLabel* dayName_ = nullptr;
  QLabel* gregorianYear_ = nullptr;
  QLabel* gregorianMonth_ = nullptr;
  QLabel* gregorianDay_ = nullptr;
  QLabel* weekday_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPushButton* convertButton_ = nullptr;

  // The picks, and whether each list has ever been picked (never reset).
  int stem_ = 0;
  int branch_ = 0;
  bool stemPicked_ = false;
  bool branchPicked_ = false;
  // The day shown and the year of the conversion that found it; the continuation steps on from it.
  JD candidate_ = 0;
  int candidateYear_ = 0;
};

}  // namespace tavoli
