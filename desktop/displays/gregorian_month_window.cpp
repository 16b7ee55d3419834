#include "desktop/displays/gregorian_month_window.h"

#include <QPushButton>

#include "desktop/displays/colour_memo.h"
#include "desktop/program/desktop_context.h"
#include "desktop/windows/message_window.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/gregorian_month_window_rules.h"

namespace tavoli {

namespace {

inline constexpr int FirstMonth = 1;
inline constexpr int LastMonth = 12;

std::string MonthFileName(int month) { return "~m" + IntToText(month) + ".tmp"; }

}  // namespace

Toutmonth::Toutmonth(DesktopContext& context)
    : DisplayWindow(context, {"Toutmonth", "顯示公曆月份", 506, 358, 12, 184}) {
  Memo->SetColorRules(GregorianMonthWindowRules());
  up = AddButton(this, "up", "上一個月", QRect(6, ButtonTop(), 84, ButtonHeight));
  down = AddButton(this, "down", "下一個月", QRect(94, ButtonTop(), 84, ButtonHeight));
  up->setAutoDefault(false);
  down->setAutoDefault(false);
  up->setEnabled(false);
  connect(up, &QPushButton::clicked, this, &Toutmonth::upClick);
  connect(down, &QPushButton::clicked, this, &Toutmonth::downClick);
}

bool Toutmonth::LoadMonthFile(int month, QString& failure) {
  if (month < FirstMonth || month > LastMonth) return false;
  if (!LoadReportFile(MonthFileName(month), failure)) return false;
  // The buttons follow the month shown, also when the whole-year export leaves December here.
  monthPosition_ = month;
  up->setEnabled(month > FirstMonth);
  down->setEnabled(month < LastMonth);
  return true;
}

void Toutmonth::LoadMonth(int month) {
  QString failure;
  if (!LoadMonthFile(month, failure) && !failure.isEmpty()) Refuse(context_, failure);
}

void Toutmonth::Activated() {
  DisplayWindow::Activated();
  start();
}

void Toutmonth::start() { LoadMonth(FirstMonth); }

void Toutmonth::upClick() { LoadMonth(monthPosition_ - 1); }

void Toutmonth::downClick() { LoadMonth(monthPosition_ + 1); }

void Toutmonth::quitClick() {
  monthPosition_ = FirstMonth;
  up->setEnabled(false);
  down->setEnabled(true);
  hide();
}

}  // namespace tavoli
