/*
 * A dialog tied to one context for life, through a reference member.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tltos : public QDialog {
  Q_OBJECT

 public:
  explicit Tltos(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
