#pragma once
// A small HTTP server on 127.0.0.1 for adapter tests: one thread, one connection at a time,
// an ephemeral port. It shuts itself down after a while even if a test forgets it, and never
// blocks longer than a couple of seconds on a client.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tocotte {

class LoopbackHttpServer {
 public:
  // Given the request line and headers as received, returns the bytes to send back before
  // closing, or nullopt to keep the connection open without answering until the server stops.
  using Responder = std::function<std::optional<std::string>(const std::string& request)>;

  explicit LoopbackHttpServer(Responder responder);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string Url(std::string_view path) const;  // path starts with '/'
  int connections() const { return connections_.load(); }
  // Unanswered connections the client has closed.
  int hangups() const { return hangups_.load(); }

  // A complete response with Content-Length and "Connection: close"; extra_headers are
  // whole lines, each ending in "\r\n".
  static std::string Reply(int status, std::string_view body,
                           std::string_view extra_headers = "");
  // The path of a request line such as "GET /path HTTP/1.1".
  static std::string PathOf(const std::string& request);
  // A loopback port nothing listens on, so connecting to it is refused.
  static std::uint16_t ClosedPort();

 private:
  void Serve();
  void Answer(int connection, std::vector<int>& held);

  Responder responder_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> hangups_{0};
  std::thread thread_;
};

}  // namespace tocotte
