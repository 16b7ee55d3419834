/*
 * A dialog whose context is a reference, fixed when it is constructed.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tnewrule : public QDialog {
  Q_OBJECT

 public:
  explicit Tnewrule(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
