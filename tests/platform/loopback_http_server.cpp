#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace tocotte {
namespace {

// Long enough for any single test, short enough that a forgotten server does not linger.
constexpr auto kLifetime = std::chrono::seconds(30);
// Bounds how long the thread takes to notice stop_ when no connection is being answered.
constexpr int kPollMs = 20;
// Used both as the wait for request bytes and as the send timeout, which is 2000 / 1000 = 2 s and
// 0 µs.
constexpr int kClientWaitMs = 2000;
// Checked before each read of up to 4096 bytes, so a request can end at up to 65535 + 4096 bytes.
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

// Port 0 lets the kernel choose a free port. On a bind failure the socket is closed before
// throwing, so the descriptor is not left open.
int BoundSocket() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address = Loopback(0);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind to 127.0.0.1 failed");
  }
  return fd;
}

std::uint16_t PortOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// A poll timeout returns 0 and an error returns -1, and both give false.
bool Readable(int fd, int timeout_ms) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, timeout_ms) > 0;
}

// Any status not listed gets the phrase "Status"; for example, 418 gives "HTTP/1.1 418 Status".
const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

// Members are declared as responder_, listener_, port_, so port_ is read from the listener after
// BoundSocket has bound it. The thread starts last, once every field it uses is set.
LoopbackHttpServer::LoopbackHttpServer(Responder responder)
    : responder_(std::move(responder)), listener_(BoundSocket()), port_(PortOf(listener_)) {
  if (::listen(listener_, 8) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen failed");
  }
  thread_ = std::thread([this] { Serve(); });
}

// Serve sees stop_ within one poll round, or after an Answer in progress returns. The listener is
// closed only after the join because the thread still polls it.
LoopbackHttpServer::~LoopbackHttpServer() {
  stop_.store(true);
  thread_.join();
  ::close(listener_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// For example, Reply(404, "no") gives "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection:
// close\r\n\r\nno". Extra headers go just before the blank line.
std::string LoopbackHttpServer::Reply(int status, std::string_view body,
                                      std::string_view extra_headers) {
  std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
  reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  reply += "Connection: close\r\n";
  reply += extra_headers;
  reply += "\r\n";
  reply += body;
  return reply;
}

// "GET /a HTTP/1.1" has start 3 and end 6, so this returns substr(4, 2), which is "/a". With no
// second space the rest of the string is returned, and with no space at all the result is "".
std::string LoopbackHttpServer::PathOf(const std::string& request) {
  const auto start = request.find(' ');
  if (start == std::string::npos) return "";
  const auto end = request.find(' ', start + 1);
  return request.substr(start + 1, end == std::string::npos ? end : end - start - 1);
}

// Binds to take a free port from the kernel, then closes the socket without listening, so nothing
// answers on that port.
std::uint16_t LoopbackHttpServer::ClosedPort() {
  const int fd = BoundSocket();
  const std::uint16_t port = PortOf(fd);
  ::close(fd);
  return port;
}

void LoopbackHttpServer::Serve() {
  const auto deadline = std::chrono::steady_clock::now() + kLifetime;
  std::vector<int> held;  // stalled connections, closed when the server stops
  while (!stop_.load() && std::chrono::steady_clock::now() < deadline) {
    // The list is rebuilt each round because held changes. The listener is always at index 0 and
    // held connections follow it.
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    for (int fd : held) watched.push_back({fd, POLLIN, 0});
    // On a timeout or an error the loop goes back to check stop_ and the deadline.
    if (::poll(watched.data(), watched.size(), kPollMs) <= 0) continue;
    // A held connection becomes readable when the client sends more or hangs up. Data is thrown
    // away and the connection stays held. A recv of 0 or an error closes it, drops it from held
    // and counts a hangup.
    for (std::size_t i = 1; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      char discard[512];
      if (::recv(watched[i].fd, discard, sizeof discard, MSG_DONTWAIT) > 0) continue;
      ::close(watched[i].fd);
      std::erase(held, watched[i].fd);
      hangups_.fetch_add(1);
    }
    // Held connections are checked before this, so a hangup is counted even in a round with
    // nothing to accept.
    if ((watched[0].revents & POLLIN) == 0) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    connections_.fetch_add(1);
    // Answer runs on this thread, so one slow client delays every later accept until it returns.
    Answer(connection, held);
  }
  // Answered connections are already closed by Answer, so only held ones remain here.
  for (int fd : held) ::close(fd);
}

void LoopbackHttpServer::Answer(int connection, std::vector<int>& held) {
  // A client that stops reading must not keep the server thread past its stop.
  timeval send_wait{kClientWaitMs / 1000, 0};
  ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &send_wait, sizeof send_wait);

  // Reading stops at the first blank line ending the headers, at the size cap, after 2 s without
  // data, or when recv returns 0 or fails. A body is not waited for, and the responder may see a
  // partial or empty request.
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes &&
         Readable(connection, kClientWaitMs)) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, static_cast<std::size_t>(got));
  }

  const std::optional<std::string> reply = responder_(request);
  // A held connection is not closed here; Serve now owns it and closes it on hangup or at exit.
  if (!reply) {
    held.push_back(connection);
    return;
  }
  // send may take only part of the reply, so the loop continues from the offset. MSG_NOSIGNAL
  // turns a write to a closed peer into an error instead of SIGPIPE.
  std::size_t sent = 0;
  while (sent < reply->size()) {
    const ssize_t n = ::send(connection, reply->data() + sent, reply->size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the client hung up or stopped reading; either is its business
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(connection, SHUT_WR);
  ::close(connection);
}

}  // namespace tocotte
