/*
 * A QDialog holding a reference to a context it does not own.
 */
#pragma once
#include <QDialog>

namespace tavoli {

struct DesktopContext;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
