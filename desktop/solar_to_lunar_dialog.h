/*
 * A dialog holding a reference to the context, which must outlive it.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tstol : public QDialog {
  Q_OBJECT

 public:
  explicit Tstol(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
