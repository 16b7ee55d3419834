#pragma once
// The HTTP side of `tavoli serve`, on GNU libmicrohttpd: a pool of threads each polling with epoll,
// every limit a client could exhaust set (connections in all and from one address, the idle
// time, the memory of one connection, which bounds the request line and the headers), the
// requests handed to a Site, one access log line each, and a graceful end on SIGTERM or SIGINT.
#include <iosfwd>
#include <string>

#include "server/site.h"

namespace tavoli::server {

struct ListenAddress {
  std::string host;  // numeric: "127.0.0.1", "::1"
  int port = 8080;   // 0: a free port
  bool ipv6 = false;
};

// "127.0.0.1:8080", "[::1]:0"; none for anything else.
std::optional<ListenAddress> ParseListenAddress(const std::string& text);

struct Limits {
  unsigned threads = 4;
  unsigned connections = 4096;        // at most, or what the open-file limit allows
  unsigned connectionsPerClient = 128;
  unsigned idleSeconds = 15;          // a connection silent this long is closed
  std::size_t connectionMemory = 16 * 1024;  // the request line and headers must fit in about half
  unsigned shutdownSeconds = 5;       // the longest the requests under way are waited for
};

// Serves until SIGTERM or SIGINT; prints "listening on http://ADDRESS:PORT/" to err when ready
// and one line a request after. `site.baseUrl` empty: the listening address. Returns the exit
// status: 0 after a signal, 1 when the address could not be taken.
int Serve(const ListenAddress& address, const Limits& limits, SiteOptions site, std::ostream& err);

}  // namespace tavoli::server
