/*
 * A QDialog holding a reference to a context it does not own.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class TConfirmPrint : public QDialog {
  Q_OBJECT

 public:
  explicit TConfirmPrint(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
