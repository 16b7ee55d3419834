#include "desktop/displays/lunar_month_window.h"

#include <QPushButton>

#include "almanac/lunar_year.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/program/desktop_context.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/lunar_month_window_rules.h"

namespace tavoli {

namespace {

std::string LunarMonthFileName(int code) { return "~l" + IntToText(code) + ".tmp"; }

// The last month of the lunar year; a record that does not reach the next 正月 ends with its
// last lunation.
int LastPosition(const YearAlmanac& almanac) {
  const int last = LunarYearLastOf(almanac);
  return last >= 0 ? last : almanac.LastLunation;
}

}  // namespace

Toutlunmonth::Toutlunmonth(DesktopContext& context)
    : DisplayWindow(context, {"Toutlunmonth", "顯示農曆月份", 506, 358, 12, 184}) {
  Memo->SetColorRules(LunarMonthWindowRules());
  up = AddButton(this, "up", "上一個月", QRect(6, ButtonTop(), 84, ButtonHeight));
  down = AddButton(this, "down", "下一個月", QRect(94, ButtonTop(), 84, ButtonHeight));
  up->setAutoDefault(false);
  down->setAutoDefault(false);
  up->setEnabled(false);
  connect(up, &QPushButton::clicked, this, &Toutlunmonth::upClick);
  connect(down, &QPushButton::clicked, this, &Toutlunmonth::downClick);
}

void Toutlunmonth::ShowPosition(int position) {
  const YearAlmanac& almanac = context_.values.almanac;
  const int first = LunarYearFirstOf(almanac);
  if (first < 0 || position < first || position > LastPosition(almanac)) return;
  if (!LoadReportFileOrRefuse(LunarMonthFileName(almanac.MonthCode[position]))) return;
  lunarMonthPosition_ = position;
  up->setEnabled(position > first);
  down->setEnabled(position < LastPosition(almanac));
}

void Toutlunmonth::Activated() {
  DisplayWindow::Activated();
  start();
}

void Toutlunmonth::start() { ShowPosition(LunarYearFirstOf(context_.values.almanac)); }

void Toutlunmonth::upClick() { ShowPosition(lunarMonthPosition_ - 1); }

void Toutlunmonth::downClick() { ShowPosition(lunarMonthPosition_ + 1); }

void Toutlunmonth::quitClick() {
  lunarMonthPosition_ = LunarYearFirstOf(context_.values.almanac);
  up->setEnabled(false);
  down->setEnabled(true);
  hide();
}

}  // namespace tavoli
