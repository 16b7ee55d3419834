// tavoli serve [--listen ADDRESS:PORT] [--base-url URL] [--threads N] [--today YYYY-MM-DD]
#include <algorithm>
#include <iostream>
#include <thread>

#include "command/subcommand_support.h"
#include "server/http_server.h"
#include "server/percent_decoding.h"

namespace tavoli::command {
namespace {

struct ServeSettings {
  server::ListenAddress address;
  server::Limits limits;
  server::SiteOptions site;
};

// Starts from the defaults and lets each option given replace its own, returning at the first one
// that fails, so one message is shown even when several options are wrong.
Checked<ServeSettings> SettingsOf(const ParsedArguments& args) {
  if (!args.positional.empty()) return UsageFailure("多餘的參數 '" + args.positional[0] + "'");
  ServeSettings settings;
  const std::string listen = args.values.count("--listen") ? args.values.at("--listen") : "127.0.0.1:8080";
  const std::optional<server::ListenAddress> address = server::ParseListenAddress(listen);
  if (!address) return UsageFailure("--listen '" + listen + "' 不是 ADDRESS:PORT (例如 127.0.0.1:8080, [::1]:8080)");
  settings.address = *address;
  // hardware_concurrency may give 0 when the count is unknown, which becomes 1 here; 64 cores give
  // 16. The cap holds for this default alone, as --threads may ask for up to 256.
  settings.limits.threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  if (args.values.count("--threads")) {
    const Checked<int> threads = ReadNumber(args.values.at("--threads"), "--threads");
    if (!threads) return threads.failure();
    if (*threads < 1 || *threads > 256) return UsageFailure("--threads 必須為 1 至 256");
    settings.limits.threads = static_cast<unsigned>(*threads);
  }
  if (args.values.count("--base-url")) {
    std::string base = args.values.at("--base-url");
    const bool web = base.starts_with("http://") || base.starts_with("https://");
    // Spaces, quotes and angle brackets are refused because this text is later handed to the page
    // builders.
    if (!web || !server::IsCleanText(base) || base.find_first_of(" \"<>") != std::string::npos) {
      return UsageFailure("--base-url '" + base + "' 不是 http:// 或 https:// 網址");
    }
    while (base.ends_with("/")) base.pop_back();
    settings.site.baseUrl = base;
  }
  if (args.values.count("--today")) {
    const std::string& text = args.values.at("--today");
    const std::optional<DateWord> today = ParseIsoDate(text);
    if (!today) return UsageFailure("日期 '" + text + "' 不是 YYYY-MM-DD");
    const CivilDate date{today->year, today->month, today->day};
    // The year is tested before the day, so a year outside the range gets its own refusal rather
    // than that of a missing date.
    if (!YearInRange(date.year)) return RefusalOf(text, Refusal::YearOutOfRange);
    if (!DateExists(date)) return RefusalOf(text, Refusal::GregorianDateMissing);
    // From here on Site::Today returns this date instead of the clock's, so the day does not
    // advance while the server runs.
    settings.site.today = date;
  }
  return settings;
}

}  // namespace

// Help and failures end through command.Finish; otherwise the result of Serve becomes the
// command's.
int RunServe(const Words& words, std::ostream& out, std::ostream& err) {
  const Subcommand command("serve", out, err);
  if (Subcommand::AsksHelp(words)) return command.Finish(command.Help());
  const Checked<ParsedArguments> args = ParseArguments(words, {{}, {"--listen", "--base-url", "--threads", "--today"}});
  if (!args) return command.Finish(args.failure());
  Checked<ServeSettings> settings = SettingsOf(*args);
  if (!settings) return command.Finish(settings.failure());
  // The ready line and the log go to standard error as they happen, not with the command's
  // messages when it ends.
  return server::Serve(settings->address, settings->limits, std::move(settings->site), std::cerr);
}

}  // namespace tavoli::command
