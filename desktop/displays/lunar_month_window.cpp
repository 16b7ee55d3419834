#include "desktop/displays/lunar_month_window.h"

#include <QPushButton>

#include "almanac/lunar_year.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/look/window_look.h"
#include "desktop/program/desktop_context.h"
#include "desktop/pure/lunar_month_window_rules.h"
#include "desktop/pure/text_to_int.h"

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

LunarMonthWindow::LunarMonthWindow(DesktopContext& context)
    : DisplayWindow(context, {"Toutlunmonth", "顯示農曆月份", 506, 358, 12, 184}) {
  view_->SetColorRules(LunarMonthWindowRules());
  previousButton_ = AddButton(this, "up", "上一個月", QRect(6, ButtonTop(), 84, ButtonHeight));
  nextButton_ = AddButton(this, "down", "下一個月", QRect(94, ButtonTop(), 84, ButtonHeight));
  previousButton_->setAutoDefault(false);
  nextButton_->setAutoDefault(false);
  previousButton_->setEnabled(false);
  connect(previousButton_, &QPushButton::clicked, this, &LunarMonthWindow::OnPreviousMonth);
  connect(nextButton_, &QPushButton::clicked, this, &LunarMonthWindow::OnNextMonth);
}

void LunarMonthWindow::ShowPosition(int position) {
  const YearAlmanac& almanac = context_.values.Almanac;
  const int first = LunarYearFirstOf(almanac);
  if (first < 0 || position < first || position > LastPosition(almanac)) return;
  if (!LoadReportFileOrRefuse(LunarMonthFileName(almanac.MonthCode[position]))) return;
  lunarMonthPosition_ = position;
  previousButton_->setEnabled(position > first);
  nextButton_->setEnabled(position < LastPosition(almanac));
}

void LunarMonthWindow::Activated() {
  DisplayWindow::Activated();
  ShowFirstMonth();
}

void LunarMonthWindow::ShowFirstMonth() { ShowPosition(LunarYearFirstOf(context_.values.Almanac)); }

void LunarMonthWindow::OnPreviousMonth() { ShowPosition(lunarMonthPosition_ - 1); }

void LunarMonthWindow::OnNextMonth() { ShowPosition(lunarMonthPosition_ + 1); }

void LunarMonthWindow::OnQuit() {
  lunarMonthPosition_ = LunarYearFirstOf(context_.values.Almanac);
  previousButton_->setEnabled(false);
  nextButton_->setEnabled(true);
  hide();
}

}  // namespace tavoli
