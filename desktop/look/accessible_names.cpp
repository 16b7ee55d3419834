#include "desktop/look/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tavoli {

QString StepButtonName(const QString& field, int step) {
  const QString way = step > 0 ? QStringLiteral("加") : QStringLiteral("減");
  const int size = step > 0 ? step : -step;
  return size == 1 ? field + way + QStringLiteral("一") : field + way + QStringLiteral(" ") + QString::number(size);
}

void NameStepButton(QAbstractButton& button, const QString& field, int step) {
  const QString name = StepButtonName(field, step);
  button.setAccessibleName(name);
  button.setToolTip(name);
}

namespace {

// Qt gives a plain QWidget the role of a client area, which AT-SPI calls "filler", even when it
// is a window of its own.
QAccessibleInterface* WindowRole(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow() || !className.startsWith(QLatin1String("tavoli::"))) return nullptr;
  if (object->metaObject()->superClass() != &QWidget::staticMetaObject) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowRole);
    return true;
  }();
  (void)installed;
}

}  // namespace tavoli
