/*
 * Steps through the monthly reports of a lunar year, identifying months by codes taken from the
 * compiled almanac. The neighbour functions return the same code at either end of the year, and
 * that alone decides whether a step button works. ShowMonth is the one way to another month.
 */
#include "desktop/displays/lunar_month_window.h"

#include <QPushButton>

#include "almanac/lunar_year.h"
#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/lunar_month_window_rules.h"

namespace tavoli {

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

// Asked of the almanac each time, not kept, so that it follows the year now compiled. The list of
// codes must not be empty.
int LunarMonthWindow::FirstMonthCode() const { return LunarYearMonthCodes(context_.values.almanac).front(); }

void LunarMonthWindow::ShowMonth(int code) {
  // Loaded first: after a failure the code and the buttons still match the month in view.
  if (!LoadReportFileOrRefuse(LunarMonthFileName(code))) return;
  const YearAlmanac& almanac = context_.values.almanac;
  monthCode_ = code;
  previousButton_->setEnabled(PreviousMonthCodeInLunarYear(almanac, code) != code);
  nextButton_->setEnabled(NextMonthCodeInLunarYear(almanac, code) != code);
}

void LunarMonthWindow::Activated() {
  DisplayWindow::Activated();
  ShowFirstMonth();
}

void LunarMonthWindow::ShowFirstMonth() { ShowMonth(FirstMonthCode()); }

// At either end of the year the code stays, and so does the month shown.
void LunarMonthWindow::OnPreviousMonth() {
  const int code = PreviousMonthCodeInLunarYear(context_.values.almanac, monthCode_);
  if (code != monthCode_) ShowMonth(code);
}

void LunarMonthWindow::OnNextMonth() {
  const int code = NextMonthCodeInLunarYear(context_.values.almanac, monthCode_);
  if (code != monthCode_) ShowMonth(code);
}

void LunarMonthWindow::OnQuit() {
  // The text is not reloaded here; Activated does that at the next showing, and sets the buttons
  // from the almanac again.
  monthCode_ = FirstMonthCode();
  previousButton_->setEnabled(false);
  nextButton_->setEnabled(true);
  hide();
}

}  // namespace tavoli
