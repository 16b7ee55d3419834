/*
 * A dialog holding the shared context by reference, so the context must outlive its use.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Toutlunmonth : public QDialog {
  Q_OBJECT

 public:
  explicit Toutlunmonth(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
