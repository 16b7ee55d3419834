/*
 * Steps through twelve monthly report files and keeps the month number and the two step buttons in
 * line with the text shown. Every change of month goes through LoadMonthFile, which touches that
 * state only after the file has loaded.
 */
#include "desktop/displays/gregorian_month_window.h"

#include <QPushButton>

#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/gregorian_month_window_rules.h"

namespace tavoli {

namespace {

inline constexpr int FirstMonth = 1;
inline constexpr int LastMonth = 12;

}  // namespace

// The month buttons fill 6 to 178 of the row, so the shared buttons start at 184.
GregorianMonthWindow::GregorianMonthWindow(DesktopContext& context)
    : DisplayWindow(context, {"Toutmonth", "顯示公曆月份", 506, 358, 12, 184}) {
  view_->SetColorRules(GregorianMonthWindowRules());
  previousButton_ = AddButton(this, "up", "上一個月", QRect(6, ButtonTop(), 84, ButtonHeight));
  nextButton_ = AddButton(this, "down", "下一個月", QRect(94, ButtonTop(), 84, ButtonHeight));
  previousButton_->setAutoDefault(false);
  nextButton_->setAutoDefault(false);
  previousButton_->setEnabled(false);
  connect(previousButton_, &QPushButton::clicked, this, &GregorianMonthWindow::OnPreviousMonth);
  connect(nextButton_, &QPushButton::clicked, this, &GregorianMonthWindow::OnNextMonth);
}

Outcome<> GregorianMonthWindow::LoadMonthFile(int month) {
  if (Outcome<> loaded = LoadReportFile(GregorianMonthFileName(month)); !loaded) return loaded;
  // The buttons follow the month shown, also when the whole-year export leaves December here.
  month_ = month;
  previousButton_->setEnabled(month > FirstMonth);
  nextButton_->setEnabled(month < LastMonth);
  return Done{};
}

void GregorianMonthWindow::LoadMonth(int month) {
  // Months 0 and 13, one step past either end, are ignored without a message. LoadMonthFile itself
  // has no such check.
  if (month < FirstMonth || month > LastMonth) return;
  if (const Outcome<> loaded = LoadMonthFile(month); !loaded) {
    Refuse(context_, QString::fromStdString(loaded.failure().message));
  }
}

void GregorianMonthWindow::Activated() {
  DisplayWindow::Activated();
  ShowFirstMonth();
}

void GregorianMonthWindow::ShowFirstMonth() { LoadMonth(FirstMonth); }

void GregorianMonthWindow::OnPreviousMonth() { LoadMonth(month_ - 1); }

void GregorianMonthWindow::OnNextMonth() { LoadMonth(month_ + 1); }

void GregorianMonthWindow::OnQuit() {
  // Only the state goes back to January; the old text stays in the hidden view until Activated
  // loads January at the next showing.
  month_ = FirstMonth;
  previousButton_->setEnabled(false);
  nextButton_->setEnabled(true);
  hide();
}

}  // namespace tavoli
