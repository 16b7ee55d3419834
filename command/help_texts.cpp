/*
 * Keeps the wording of the command's help in one constant table and builds every answer from it.
 * FindHelp hands out a pointer to a single entry for a subcommand's own --help, while TopUsage
 * walks the whole table for the short list of usage lines, and TopHelp wraps that list in an
 * introduction and the exit statuses. An entry added to the table therefore shows up in the lookup
 * and in both top-level texts without further changes. Nothing here is modified after start-up, so
 * the functions can be called in any order.
 */
#include "command/help_texts.h"

#include <array>

namespace tavoli::command {
namespace {

// The array's length and element type are deduced from its entries, so each one has to spell out
// SubcommandHelp. A usage string has no final newline because TopUsage adds it, while a text ends
// with its own. Usage that runs over one line carries its line break and indentation inside the
// string, since TopUsage indents just the first line.
const std::array Helps = {
    SubcommandHelp{"date", "tavoli date [YYYY-MM-DD [HH:MM]] [--json]",
                   "一天的農曆日期 (年、月、閏月、日)、生肖、星期、月干支、日干支、十二時辰的干支、\n"
                   "當天的節氣和假期; 給了香港時間 HH:MM 時再加該時辰。不給日期時為香港今天\n"
                   "和現在的時辰。1582-10-04 或以前的日期為儒略曆。\n"},
    SubcommandHelp{"lunar", "tavoli lunar YEAR MONTH DAY [--leap] [--json]",
                   "從 YEAR 年開始的農曆年中 MONTH 月 DAY 日 (--leap: 閏月) 的公曆日期。\n"
                   "該日期不存在時以狀態 1 結束。\n"},
    SubcommandHelp{"year", "tavoli year [YEAR] [--json]",
                   "一年的農曆月份 (初一日期、大小、閏月)、二十四節氣和月相的香港時間、\n"
                   "香港的公眾假期及節日 (1843 年起) 和附註。不給年份時為香港今年。\n"},
    SubcommandHelp{"month", "tavoli month [YEAR [MONTH]] [-3 | -y] [--monday] [--json]",
                   "一個公曆月的月曆, 每天之下為農曆日 (初一處為月份名稱), 有節氣的一週\n"
                   "再加一行節氣; 標題為該月所跨的農曆年。不給年月時為香港本月, 只給 YEAR\n"
                   "時為全年。在終端機上今天以反白顯示 (設了 NO_COLOR 或輸出不是終端機時不標示)。\n"
                   "  -3, --three  上月、本月和下月\n"
                   "  -y, --year   全年十二個月 (終端機夠寬時並排)\n"
                   "  --monday     每週從星期一開始\n"
                   "  --json       JSON (docs/tavoli-json.md)\n"
                   "年份 -3 寫作 -03 或放在 -- 之後。\n"},
    SubcommandHelp{"ics", "tavoli ics --from YEAR [--to YEAR] [--feeds LIST] [--month-starts] [-o FILE]\n"
                   "         [--anniversary NAME:MONTH:DAY[:leap]]... [--anniversaries FILE]... [--rscale]\n"
                   "         [--next-day] [--ordinary-month]",
                   "iCalendar (RFC 5545) 日曆檔, 寫到標準輸出或 FILE。LIST 為以逗號分隔的\n"
                   "lunar (每天的農曆日期)、terms (節氣)、phases (月相)、holidays (假期及節日),\n"
                   "預設為全部。--month-starts: 農曆日期只有每月初一。年份為公元 2 年至 9998 年。\n"
                   "節氣和月相為 UTC 的一分鐘, 摘要中有香港時間。檔案逐年寫出; 一般檔案寫完\n"
                   "才替換舊檔, 管道和裝置 (-o /dev/stdout) 直接寫入。\n"
                   "\n"
                   "農曆紀念日: 每個 --anniversary (可重複) 和 --anniversaries FILE 的每一行\n"
                   "(UTF-8, 一行一個 名稱:月:日 或 名稱:月:日:leap, # 開頭的行為註解) 為每年\n"
                   "一個全日事件「名稱 (農曆八月十五)」, UID 由名稱、農曆日期和年份組成, 新檔案\n"
                   "取代舊的事件。有紀念日而沒有 --feeds 時, 檔案只有紀念日; 不給 --from 時為\n"
                   "香港今年起十年。檔案有一行不合法時以狀態 1 結束, 說明第幾行, 不寫任何東西。\n"
                   "--next-day 和 --ordinary-month 的規則見 tavoli anniversary --help。\n"
                   "--rscale: 改為每個紀念日一個 RFC 7529 重複規則 (RRULE:RSCALE=CHINESE;\n"
                   "FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD, 閏月為 5L), 從 --from\n"
                   "年的第一次開始; 只有少數日曆程式展開這種規則, 而且用它們自己的農曆。\n"},
    SubcommandHelp{"anniversary",
                   "tavoli anniversary MONTH DAY [--leap] | --born YYYY-MM-DD\n"
                   "         [--from YEAR] [--to YEAR] [--next-day] [--ordinary-month] [--json]",
                   "農曆 MONTH 月 DAY 日 (--leap: 閏月; --born: 該公曆日期的農曆日期, 如生日)\n"
                   "每年的公曆日期: 一行一次, 為日期、星期、所落的農曆日期, 規則移動了它時再加\n"
                   "說明。按公曆年份列出 --from 至 --to 年 (預設為香港今年起十年) 的日子, 各屬\n"
                   "其農曆年: 十二月的日子可落在翌年一月。月為 1 至 12, 日為 1 至 30。\n"
                   "規則 (習俗):\n"
                   "  三十而該年該月只有二十九天: 落在廿九; --next-day: 落在翌日 (下月初一)。\n"
                   "  閏月的日子: 有該閏月的年份落在閏月, 其他年份落在同數的平月;\n"
                   "  --ordinary-month: 每年都落在平月。\n"
                   "  平月的日子落在該月, 永不落在其後的閏月。\n"},
    SubcommandHelp{"serve", "tavoli serve [--listen ADDRESS:PORT] [--base-url URL] [--threads N] [--today YYYY-MM-DD]",
                   "HTTP 伺服器: 日曆訂閱 (/calendar.ics)、網頁 (/, /YYYY, /YYYY/MM) 和 JSON\n"
                   "(/api/date/YYYY-MM-DD, /api/lunar/YEAR/MONTH/DAY, /api/year/YEAR)。預設在\n"
                   "127.0.0.1:8080 接受連線 ([::1]:PORT 亦可, PORT 為 0 時自選); 就緒時在標準錯誤\n"
                   "印出 listening on http://ADDRESS:PORT/, 之後每個請求一行。--base-url: 網頁上\n"
                   "訂閱連結的公開網址 (在代理伺服器之後)。--today: 以該日為今天 (測試用)。\n"
                   "SIGTERM 或 SIGINT 時完成進行中的請求, 以狀態 0 結束。\n"},
};

}  // namespace

// Searches the table from the front and returns a pointer into it, which the caller must not free
// and which stays valid while the program runs. A caller has to be ready for null.
const SubcommandHelp* FindHelp(const std::string& name) {
  for (const SubcommandHelp& help : Helps) {
    // The comparison is exact, case included: "year" finds its entry, "Year" does not. The loop
    // variable must stay a reference, because the address of a copy would dangle after the return.
    if (help.name == name) return &help;
  }
  return nullptr;
}

std::string TopUsage() {
  std::string text = "用法:\n";
  // The lines come out in table order, so moving an entry in Helps moves it here too.
  for (const SubcommandHelp& help : Helps) text += "  " + help.usage + "\n";
  // These two belong to no subcommand and have no table entry, so they are added by hand.
  text += "  tavoli --help | --version\n";
  return text;
}

// Reuses TopUsage so that the list after a usage mistake and the one in the full help cannot drift
// apart. The statuses described here must be kept in step with what the subcommands and main
// return.
std::string TopHelp() {
  return "tavoli: 香港的農曆、節氣、月相和假期 (公元 -103 年至 11000 年)。\n\n" + TopUsage() +
         "\n每個子命令的說明: tavoli 子命令 --help\n"
         "結束狀態: 0 成功, 1 日期或年份不存在或超出範圍、檔案或標準輸出無法寫入\n"
         "(包括讀取的一方已關閉), 2 用法錯誤。\n";
}

// Starting from a std::string makes each + join text; two plain literals cannot be added.
std::string VersionText() { return std::string("tavoli ") + TAVOLI_COMMAND_VERSION + "\n"; }

}  // namespace tavoli::command
