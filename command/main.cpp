// tavoli: the almanac from a shell.
#include <poll.h>

#include <csignal>
#include <iostream>
#include <sstream>

#include "command/arguments.h"
#include "command/locale_output.h"
#include "command/shown_text.h"
#include "command/subcommands.h"

namespace {

// Standard output is a pipe whose reader has gone (as `| head` leaves it).
bool ReaderGone() {
  pollfd out{1, POLLOUT, 0};
  return ::poll(&out, 1, 0) == 1 && (out.revents & POLLERR);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away is a failed write, told by the exit status, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  const tavoli::command::Words words(argv + 1, argv + argc);
  // Text in the locale's character set; the JSON and calendar files keep UTF-8.
  const std::string charset = tavoli::command::LocaleTextCharset();
  tavoli::command::LocaleTextBuffer text(std::cout.rdbuf(), charset);
  std::ostream out(&text);
  std::ostringstream messages;
  int status = tavoli::command::RunTavoli(words, out, messages);
  out.flush();
  std::cout.flush();
  if (!out) std::cout.setstate(std::ios::badbit);
  // An answer that did not reach standard output (a full disk, a closed pipe) is no success; a
  // reader that stopped reading on purpose needs no message.
  if (!std::cout) {
    if (!ReaderGone()) messages << "tavoli: 無法寫入標準輸出\n";
    if (status == tavoli::command::Success) status = tavoli::command::Refused;
  }
  std::cerr << tavoli::command::LocaleText(tavoli::command::ShownText(messages.str()), charset);
  return status;
}
