#pragma once
// The web-transfer port on libcurl: one worker thread per transfer, results posted back to
// the thread that created the client.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/ports/http_client.h"

class QObject;

namespace tocotte {

struct CurlTransferRelay;

struct CurlHttpLimits {
  std::chrono::milliseconds timeout{std::chrono::seconds(kHttpTimeoutSeconds)};
  std::size_t max_body_bytes = kHttpMaxBodyBytes;
};

// Must be created, used and destroyed on the user-interface thread. Destroying it abandons
// the running transfers: their handlers are never called again.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpLimits limits = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Get(const std::string& url, StateHandler on_state, DoneHandler on_done) override;

 private:
  friend struct CurlTransferRelay;

  struct Handlers {
    StateHandler on_state;
    DoneHandler on_done;
  };

  void DeliverState(std::uint64_t id, int state);
  void DeliverDone(std::uint64_t id, std::optional<HttpPage> page);

  CurlHttpLimits limits_;
  std::unique_ptr<QObject> context_;
  std::shared_ptr<CurlTransferRelay> relay_;  // outlives the client while workers finish
  std::unordered_map<std::uint64_t, Handlers> handlers_;  // touched on the UI thread only
  std::uint64_t next_id_ = 1;
};

}  // namespace tocotte
