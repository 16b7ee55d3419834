/*
 * A QDialog that keeps a reference to the context, which must outlive it.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class Tytokcy : public QDialog {
  Q_OBJECT

 public:
  explicit Tytokcy(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
