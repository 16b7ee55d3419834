#pragma once
#include "desktop/conversions/conversion_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

// The years bearing a sexagenary name that lie within 59 years of a given year.
class Tkcyto : public ConversionDialog {
  Q_OBJECT

 public:
  explicit Tkcyto(DesktopContext& context);

 protected:
  // default: the year field gets the compiled year.
  void Activated() override;

 private:
  void changetin(int stem);
  void changedey(int branch);
  void convertClick();

  QComboBox* tin_ = nullptr;
  QComboBox* dey_ = nullptr;
  QLineEdit* yearedit_ = nullptr;
  QLabel* year_ = nullptr;
  QLabel* Result1_ = nullptr;
  QLabel* Result2_ = nullptr;
  QPushButton* convert_ = nullptr;

  // The picks, and whether each list has ever been picked (never reset).
  int stem_ = 0;
  int branch_ = 0;
  bool tinPicked_ = false;
  bool deyPicked_ = false;
};

}  // namespace tavoli
