/*
 * Declares a dialog that holds a reference to a context, which must outlive it.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tkcdto : public QDialog {
  Q_OBJECT

 public:
  explicit Tkcdto(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
