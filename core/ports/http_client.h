#pragma once
// The web-transfer port: GET one "http://" or "https://" page (the scheme in any case),
// following up to five redirects, certificates checked.
//
// Called by: core (web collection, the home page counter, web launcher entries).
// Implemented by: platform (libcurl on a worker thread) and tests (a scripted transfer).
//
// Get returns at once. The transfer runs off the user-interface thread; every progress
// state and then the result are delivered on the user-interface thread, in this order:
//   1 resolving, 2 resolved, 3 connecting, 4 connected, 5 requesting, 6 request sent,
//   7 receiving (may repeat), 8 response received (once, on success only),
//   9 disconnecting, 10 disconnected, 12 response completed;
//   11 error replaces 8 … 12 on any failure (refused, unknown host, timeout, size limit,
//   HTTP status 400 or above).
// Limits: 30 s for the whole transfer, 8 MiB for the body. On failure the result holds no
// page. The program reports states only; it never waits on the transfer.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tocotte {

inline constexpr int kHttpStateResponseReceived = 8;
inline constexpr int kHttpStateError = 11;
inline constexpr int kHttpTimeoutSeconds = 30;
inline constexpr std::size_t kHttpMaxBodyBytes = 8u * 1024u * 1024u;

struct HttpPage {
  std::string body;          // the bytes as received
  std::string content_type;  // the Content-Type header, "" when absent (tells the charset)
};

class HttpClient {
 public:
  using StateHandler = std::function<void(int state)>;
  using DoneHandler = std::function<void(std::optional<HttpPage> page)>;

  virtual ~HttpClient() = default;
  virtual void Get(const std::string& url, StateHandler on_state, DoneHandler on_done) = 0;
};

}  // namespace tocotte
