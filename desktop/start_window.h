/*
 * A window holding a reference to the context, which must outlive it.
 */
#pragma once
#include <QWidget>

namespace tavoli {

struct DesktopContext;

class TStartMenu : public QWidget {
  Q_OBJECT

 public:
  explicit TStartMenu(DesktopContext& context);

 private:
  DesktopContext& context_;
};

}  // namespace tavoli
