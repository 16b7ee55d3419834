#pragma once
// The names assistive technology reads for controls whose face is a picture or a sign: one
// wording for every window that has them.
#include <QString>

class QAbstractButton;
class QWidget;

namespace tavoli {

inline const QString LargerTextName = QStringLiteral("放大字體");
inline const QString SmallerTextName = QStringLiteral("縮小字體");

// A step button's name says which field it changes and how: "農曆月份加一", "年份減 10".
QString StepButtonName(const QString& field, int step);
void NameStepButton(QAbstractButton& button, const QString& field, int step);

// Makes assistive technology take the program's plain top-level widgets (the start window) for
// the windows they are, not for filler; once per process.
void InstallWindowRoles();

}  // namespace tavoli
