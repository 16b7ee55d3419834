/*
 * A dialog holding a reference to the context, which must outlive it.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Twait : public QDialog {
  Q_OBJECT

 public:
  explicit Twait(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
