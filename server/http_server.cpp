#include "server/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <mutex>
#include <ostream>
#include <thread>

#include "command/shown_text.h"
#include "server/percent_decoding.h"
#include "server/server_texts.h"

namespace tavoli::server {
namespace {

using Clock = std::chrono::steady_clock;

// Lines to standard error from any thread, whole.
class LineLog {
 public:
  explicit LineLog(std::ostream& err) : err_(err) {}
  void Write(const std::string& line) {
    const std::lock_guard lock(mutex_);
    err_ << line << '\n';
    err_.flush();
  }

 private:
  std::ostream& err_;
  std::mutex mutex_;
};

// One request from its first line to its end: what its log line says.
struct RequestRecord {
  Clock::time_point start = Clock::now();
  std::string client;
  std::string target;  // as sent, for the log
  std::string method = "-";
  bool headersRead = false;  // the handler has seen the request once
  int status = 0;
  std::size_t bytes = 0;
};

struct ServerState {
  Site site;
  LineLog log;
  std::atomic<int> underWay{0};  // requests whose headers are in and whose answer is not yet sent
};

// A log field of a text a client sent: bytes outside printable ASCII, quotes and backslashes as %XX.
std::string LogSafe(std::string_view text, std::size_t most = 2048) {
  std::string out;
  for (const char c : text.substr(0, most)) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F || c == '"' || c == '\\') {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", b);
      out += escape;
    } else {
      out += c;
    }
  }
  if (text.size() > most) out += "...";
  return out;
}

std::string ClientOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return "-";
  char text[INET6_ADDRSTRLEN] = "-";
  const sockaddr* address = info->client_addr;
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  }
  return text;
}

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void* RequestBegins(void*, const char* uri, MHD_Connection* connection) {
  auto* record = new RequestRecord;
  record->client = ClientOf(connection);
  record->target = uri ? uri : "";
  return record;
}

void RequestEnds(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
  auto* state = static_cast<ServerState*>(cls);
  auto* record = static_cast<RequestRecord*>(*context);
  if (!record) return;
  *context = nullptr;
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - record->start).count();
  char timing[32];
  std::snprintf(timing, sizeof timing, "%.3f", ms);
  state->log.Write(UtcNow() + " " + record->client + " " + LogSafe(record->method, 32) + " " + LogSafe(record->target) + " " +
                   (record->status ? std::to_string(record->status) : "-") + " " + std::to_string(record->bytes) + " " +
                   timing + "ms");
  // A request counts as under way from its whole headers on: one still half sent when the server
  // stops is not waited for.
  if (record->headersRead) --state->underWay;
  delete record;
}

size_t Unescape(void*, MHD_Connection*, char* text) { 
  const std::size_t length = DecodePercentInPlace(text, std::strlen(text));
  text[length] = '\0';
  return length;
}

MHD_Result CollectQuery(void* cls, MHD_ValueKind, const char* key, size_t keySize, const char* value, size_t valueSize) {
  auto* query = static_cast<std::vector<std::pair<std::string, std::string>>*>(cls);
  // More pairs than any page takes: the rest cannot make the request any better.
  if (query->size() >= 64) return MHD_NO;
  query->emplace_back(std::string(key ? key : "", key ? keySize : 0), std::string(value ? value : "", value ? valueSize : 0));
  return MHD_YES;
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

MHD_Result CountHost(void* cls, MHD_ValueKind, const char* key, const char*) {
  if (key && strcasecmp(key, MHD_HTTP_HEADER_HOST) == 0) ++*static_cast<int*>(cls);
  return MHD_YES;
}

int HostCount(MHD_Connection* connection) {
  int count = 0;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, CountHost, &count);
  return count;
}

void FreeBody(void* cls) { delete static_cast<std::shared_ptr<const std::string>*>(cls); }

MHD_Result Handle(void* cls, MHD_Connection* connection, const char* url, const char* method, const char* version,
                  const char*, size_t* uploadSize, void** context) {
  auto* state = static_cast<ServerState*>(cls);
  auto* record = static_cast<RequestRecord*>(*context);
  Request request;
  request.method = method ? method : "";
  request.path = url ? url : "";
  const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  const bool hasBody = (length && std::string_view(length) != "0") ||
                       MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING);
  if (record && !record->headersRead) {
    record->method = request.method;
    record->headersRead = true;
    ++state->underWay;
    // A request without a body is answered once it is whole, so that its connection can carry
    // the next one; a body is never read: the answer goes out at once and the connection ends.
    if (!hasBody && (request.method == "GET" || request.method == "HEAD")) return MHD_YES;
  }
  *uploadSize = 0;
  MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, CollectQuery, &request.query);
  const RequestHeaders headers{HeaderOf(connection, MHD_HTTP_HEADER_IF_NONE_MATCH),
                               HeaderOf(connection, MHD_HTTP_HEADER_ACCEPT_ENCODING)};
  // Nothing here takes a body: a GET or HEAD that sends one is refused rather than half read. An
  // HTTP/1.1 request needs one Host, and no request may name two.
  const bool oneMethod = request.method == "GET" || request.method == "HEAD";
  const int hosts = HostCount(connection);
  const bool http11 = version && std::string_view(version) == MHD_HTTP_VERSION_1_1;
  const Reply reply = hasBody && oneMethod         ? state->site.Refuse(request, 400, texts::UnexpectedBody)
                      : hosts > 1 || (http11 && hosts == 0) ? state->site.Refuse(request, 400, texts::OneHost)
                                                            : state->site.Answer(request, headers);
  auto* holder = new std::shared_ptr<const std::string>(reply.body);
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      reply.body->size(), const_cast<char*>(reply.body->data()), FreeBody, holder);
  if (!response) {
    delete holder;
    return MHD_NO;
  }
  if (!reply.contentType.empty()) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
  for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  // The pages run no script and load nothing: a text that slipped past the escaping could not either.
  if (reply.contentType.starts_with("text/html")) {
    MHD_add_response_header(response, "Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
  }
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
  MHD_destroy_response(response);
  if (record) {
    record->status = reply.status;
    record->bytes = request.method == "HEAD" ? 0 : reply.body->size();
  }
  return queued;
}

void LibraryMessage(void* cls, const char* format, va_list arguments) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  std::string line = text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  // The library's messages may quote a request: shown as any message to a terminal is.
  static_cast<ServerState*>(cls)->log.Write("tavoli serve: " + command::ShownText(line));
}

// The listening socket, bound here so that its port is known before the first request.
int Listen(const ListenAddress& address, std::string& failure, int& port) {
  sockaddr_storage storage{};
  socklen_t length;
  if (address.ipv6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(static_cast<uint16_t>(address.port));
    inet_pton(AF_INET6, address.host.c_str(), &a->sin6_addr);
    length = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    a->sin_port = htons(static_cast<uint16_t>(address.port));
    inet_pton(AF_INET, address.host.c_str(), &a->sin_addr);
    length = sizeof *a;
  }
  const int fd = socket(address.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    failure = std::strerror(errno);
    return -1;
  }
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (address.ipv6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
  if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(fd, 1024) != 0) {
    failure = std::strerror(errno);
    close(fd);
    return -1;
  }
  getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
  port = ntohs(address.ipv6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                            : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  return fd;
}

// As many connections as the open-file limit leaves room for, raising it as far as allowed.
unsigned ConnectionsAllowed(unsigned wanted) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return std::min(wanted, 512u);
  if (files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
  }
  const rlim_t spare = 64;  // the listening socket, the epoll and signal descriptors, the log
  if (files.rlim_cur <= spare * 2) return 16;
  return static_cast<unsigned>(std::min<rlim_t>(wanted, files.rlim_cur - spare));
}

}  // namespace

std::optional<ListenAddress> ParseListenAddress(const std::string& text) {
  ListenAddress address;
  std::string portText;
  if (!text.empty() && text[0] == '[') {
    const std::size_t close = text.find("]:");
    if (close == std::string::npos) return std::nullopt;
    address.host = text.substr(1, close - 1);
    address.ipv6 = true;
    portText = text.substr(close + 2);
  } else {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    address.host = text.substr(0, colon);
    portText = text.substr(colon + 1);
  }
  if (portText.empty() || portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  address.port = std::stoi(portText);
  if (address.port > 65535) return std::nullopt;
  unsigned char bytes[sizeof(in6_addr)];
  if (inet_pton(address.ipv6 ? AF_INET6 : AF_INET, address.host.c_str(), bytes) != 1) return std::nullopt;
  return address;
}

int Serve(const ListenAddress& address, const Limits& limits, SiteOptions siteOptions, std::ostream& err) {
  const std::string shown = address.ipv6 ? "[" + address.host + "]" : address.host;
  std::string failure;
  int port = 0;
  const int fd = Listen(address, failure, port);
  if (fd < 0) {
    err << "tavoli serve: 無法在 " << shown << ":" << address.port << " 接受連線: " << failure << "\n";
    return 1;
  }
  const std::string url = "http://" + shown + ":" + std::to_string(port);
  if (siteOptions.baseUrl.empty()) siteOptions.baseUrl = url;

  // SIGTERM and SIGINT wait for sigwait below; the library's threads inherit the mask.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  signal(SIGPIPE, SIG_IGN);

  ServerState state{Site(std::move(siteOptions)), LineLog(err), {}};
  const unsigned threads = std::max(1u, limits.threads);
  MHD_Daemon* daemon = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_USE_ERROR_LOG | (address.ipv6 ? MHD_USE_IPv6 : 0),
      0, nullptr, nullptr, Handle, &state,
      MHD_OPTION_EXTERNAL_LOGGER, LibraryMessage, &state,
      MHD_OPTION_LISTEN_SOCKET, fd,
      MHD_OPTION_THREAD_POOL_SIZE, threads,
      MHD_OPTION_CONNECTION_LIMIT, std::max(threads, ConnectionsAllowed(limits.connections)),
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.connectionsPerClient,
      MHD_OPTION_CONNECTION_TIMEOUT, limits.idleSeconds,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.connectionMemory,
      MHD_OPTION_URI_LOG_CALLBACK, RequestBegins, nullptr,
      MHD_OPTION_NOTIFY_COMPLETED, RequestEnds, &state,
      MHD_OPTION_UNESCAPE_CALLBACK, Unescape, nullptr,
      MHD_OPTION_END);
  if (!daemon) {
    close(fd);
    err << "tavoli serve: 無法啟動 HTTP 伺服器於 " << url << "\n";
    pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
    return 1;
  }
  state.log.Write("listening on " + url + "/");

  int signal = 0;
  sigwait(&stop, &signal);
  // No new connections; the requests under way are finished, for a few seconds at most.
  const int listening = MHD_quiesce_daemon(daemon);
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(limits.shutdownSeconds);
  while (state.underWay.load() > 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  MHD_stop_daemon(daemon);
  if (listening >= 0) close(listening);
  state.log.Write(std::string("tavoli serve: ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + ", 已停止");
  // The signals stay blocked: a second one sent while stopping must not end the program with it.
  return 0;
}

}  // namespace tavoli::server
