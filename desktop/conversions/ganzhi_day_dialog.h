#pragma once
#include "core/julian_day.h"
#include "desktop/conversions/conversion_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

struct ConvertedDate;

// The days of a Gregorian year that carry a sexagenary name, one every 60 days: "轉換" gives the
// first, "顯示下一個可能日期" each further one up to 31 December.
class Tkcdto : public ConversionDialog {
  Q_OBJECT

 public:
  explicit Tkcdto(DesktopContext& context);

 protected:
  // As defaultyearClick.
  void Activated() override;

 private:
  void defaultyearClick();
  void systemyearClick();
  void changetin(int stem);
  void changedey(int branch);
  void convertClick();
  void nextClick();

  void ShowDate(const ConvertedDate& found);

  QLineEdit* yearedit_ = nullptr;
  QComboBox* tin_ = nullptr;
  QComboBox* dey_ = nullptr;
  QLabel* lun_year_ = nullptr;
  QLabel* lun_month_label1_ = nullptr;
  QLabel* lun_day_ = nullptr;
  QLabel* lun_kc_ = nullptr;
  QLabel* new_year_ = nullptr;
  QLabel* new_month_ = nullptr;
  QLabel* new_day_ = nullptr;
  QLabel* new_weekday_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* convert_ = nullptr;

  // The picks, and whether each list has ever been picked (never reset).
  int stem_ = 0;
  int branch_ = 0;
  bool tinPicked_ = false;
  bool deyPicked_ = false;
  // The day shown and the year of the conversion that found it; the continuation steps on from it.
  JD GanzhiCandidate = 0;
  int candidateYear_ = 0;
};

}  // namespace tavoli
