/*
 * A dialog that borrows the shared context and does not own it.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tlunrule : public QDialog {
  Q_OBJECT

 public:
  explicit Tlunrule(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
