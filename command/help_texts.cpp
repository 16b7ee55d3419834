#include "command/help_texts.h"

#include <array>

namespace tavoli::command {
namespace {

const std::array Helps = {
    SubcommandHelp{"date", "tavoli date [YYYY-MM-DD] [--json]",
                   "一天的農曆日期 (年、月、閏月、日)、星期、日干支、當天的節氣和假期。\n"
                   "不給日期時為香港今天的日期。1582-10-04 或以前的日期為儒略曆。\n"},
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
    SubcommandHelp{"ics", "tavoli ics --from YEAR [--to YEAR] [--feeds LIST] [--month-starts] [-o FILE]",
                   "iCalendar (RFC 5545) 日曆檔, 寫到標準輸出或 FILE。LIST 為以逗號分隔的\n"
                   "lunar (每天的農曆日期)、terms (節氣)、phases (月相)、holidays (假期及節日),\n"
                   "預設為全部。--month-starts: 農曆日期只有每月初一。年份為公元 2 年至 9998 年。\n"
                   "節氣和月相為 UTC 的一分鐘, 摘要中有香港時間。檔案逐年寫出; 一般檔案寫完\n"
                   "才替換舊檔, 管道和裝置 (-o /dev/stdout) 直接寫入。\n"},
};

}  // namespace

const SubcommandHelp* FindHelp(const std::string& name) {
  for (const SubcommandHelp& help : Helps) {
    if (help.name == name) return &help;
  }
  return nullptr;
}

std::string TopUsage() {
  std::string text = "用法:\n";
  for (const SubcommandHelp& help : Helps) text += "  " + help.usage + "\n";
  text += "  tavoli --help | --version\n";
  return text;
}

std::string TopHelp() {
  return "tavoli: 香港的農曆、節氣、月相和假期 (公元 -103 年至 11000 年)。\n\n" + TopUsage() +
         "\n每個子命令的說明: tavoli 子命令 --help\n"
         "結束狀態: 0 成功, 1 日期或年份不存在或超出範圍、檔案或標準輸出無法寫入\n"
         "(包括讀取的一方已關閉), 2 用法錯誤。\n";
}

std::string VersionText() { return std::string("tavoli ") + TAVOLI_COMMAND_VERSION + "\n"; }

}  // namespace tavoli::command
