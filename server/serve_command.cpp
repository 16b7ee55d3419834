// tavoli serve [--listen ADDRESS:PORT] [--base-url URL] [--threads N] [--today YYYY-MM-DD]
#include <algorithm>
#include <iostream>
#include <thread>

#include "command/subcommand_support.h"
#include "server/http_server.h"
#include "server/percent_decoding.h"

namespace tavoli::command {

int RunServe(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("serve", out, err);
  if (Subcommand::AsksHelp(words)) return command.Help();
  const ParsedArguments args = ParseArguments(words, {{}, {"--listen", "--base-url", "--threads", "--today"}});
  if (!args.error.empty()) return command.BadUsage(args.error);
  if (!args.positional.empty()) return command.BadUsage("多餘的參數 '" + args.positional[0] + "'");
  const std::string listen = args.values.count("--listen") ? args.values.at("--listen") : "127.0.0.1:8080";
  const std::optional<server::ListenAddress> address = server::ParseListenAddress(listen);
  if (!address) return command.BadUsage("--listen '" + listen + "' 不是 ADDRESS:PORT (例如 127.0.0.1:8080, [::1]:8080)");
  server::Limits limits;
  limits.threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  if (args.values.count("--threads")) {
    int status = Success;
    const std::optional<int> threads = command.Number(args.values.at("--threads"), "--threads", status);
    if (!threads) return status;
    if (*threads < 1 || *threads > 256) return command.BadUsage("--threads 必須為 1 至 256");
    limits.threads = static_cast<unsigned>(*threads);
  }
  server::SiteOptions site;
  if (args.values.count("--base-url")) {
    std::string base = args.values.at("--base-url");
    const bool web = base.starts_with("http://") || base.starts_with("https://");
    if (!web || !server::IsCleanText(base) || base.find_first_of(" \"<>") != std::string::npos) {
      return command.BadUsage("--base-url '" + base + "' 不是 http:// 或 https:// 網址");
    }
    while (base.ends_with("/")) base.pop_back();
    site.baseUrl = base;
  }
  if (args.values.count("--today")) {
    const std::string& text = args.values.at("--today");
    const std::optional<DateWord> today = ParseIsoDate(text);
    if (!today) return command.BadUsage("日期 '" + text + "' 不是 YYYY-MM-DD");
    const CivilDate date{today->year, today->month, today->day};
    if (!YearInRange(date.year)) return command.Refuse(text + ": " + YearRangeRefusal());
    if (!DateExists(date)) return command.Refuse(text + ": " + GregorianDateMissing());
    site.today = date;
  }
  // The ready line and the log go to standard error as they happen, not with the command's
  // messages when it ends.
  return server::Serve(*address, limits, std::move(site), std::cerr);
}

}  // namespace tavoli::command
