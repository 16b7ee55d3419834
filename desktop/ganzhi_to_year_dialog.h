/*
 * Declares a dialog that refers to its context without owning it.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tkcyto : public QDialog {
  Q_OBJECT

 public:
  explicit Tkcyto(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
