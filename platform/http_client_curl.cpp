#include "platform/http_client_curl.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <string_view>
#include <utility>

#include "platform/shared_library.h"

namespace tocotte {

// The only link between the workers and the client. A worker keeps it alive after the
// client is gone, so nothing a worker touches can dangle.
struct CurlTransferRelay {
  std::mutex mutex;
  std::condition_variable worker_finished;
  // Both null once the client is destroyed. A post holds the mutex while it queues, so the
  // client can clear them and then delete the context without racing a worker.
  QObject* context = nullptr;
  CurlHttpClient* client = nullptr;
  int running_workers = 0;
  std::atomic<bool> abandoned{false};

  // Queued calls to one receiver run in the order they were posted, which is what keeps
  // the states in protocol order.
  void PostState(std::uint64_t id, int state) {
    std::lock_guard lock(mutex);
    if (context == nullptr) return;
    QMetaObject::invokeMethod(
        context, [c = client, id, state] { c->DeliverState(id, state); }, Qt::QueuedConnection);
  }

  void PostDone(std::uint64_t id, std::optional<HttpPage> page) {
    std::lock_guard lock(mutex);
    if (context == nullptr) return;
    QMetaObject::invokeMethod(
        context, [c = client, id, page = std::move(page)]() mutable {
          c->DeliverDone(id, std::move(page));
        },
        Qt::QueuedConnection);
  }

  void WorkerFinished() {
    {
      std::lock_guard lock(mutex);
      --running_workers;
    }
    worker_finished.notify_all();
  }
};

namespace {

struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
};

// libcurl, loaded and set up at the first transfer; null when it cannot be loaded.
const CurlLibrary* Curl() {
  static const CurlLibrary* const library = []() -> const CurlLibrary* {
    // Debian ships libcurl built on OpenSSL and on GnuTLS under two names; either will do.
    static const SharedLibrary shared({"libcurl.so.4", "libcurl-gnutls.so.4"}, "ウェブページの取得");
    static CurlLibrary functions;
    const bool all = shared.Resolve("curl_global_init", functions.global_init) &&
                     shared.Resolve("curl_easy_init", functions.easy_init) &&
                     shared.Resolve("curl_easy_setopt", functions.easy_setopt) &&
                     shared.Resolve("curl_easy_perform", functions.easy_perform) &&
                     shared.Resolve("curl_easy_getinfo", functions.easy_getinfo) &&
                     shared.Resolve("curl_easy_cleanup", functions.easy_cleanup);
    if (!all || functions.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &functions;
  }();
  return library;
}


constexpr int kStateResolving = 1;
constexpr int kStateResolved = 2;
constexpr int kStateConnecting = 3;
constexpr int kStateConnected = 4;
constexpr int kStateRequesting = 5;
constexpr int kStateRequestSent = 6;
constexpr int kStateReceiving = 7;
constexpr int kStateDisconnecting = 9;
constexpr int kStateDisconnected = 10;
constexpr int kStateCompleted = 12;

// What she asks servers to compress with, and all she takes: libcurl decodes these. A body
// in any other coding (a server that ignores the request) is refused, never passed on raw.
constexpr char kAcceptedEncodings[] = "gzip, deflate";
constexpr std::string_view kDecodedCodings[] = {"gzip", "x-gzip", "deflate", "identity"};

// Sites move from http to https and between their own hosts; more hops than this is a loop.
constexpr long kMaxRedirects = 5;
// How long the destructor waits for aborted workers. libcurl looks at the abort flag at
// least once a second, so this is usually enough for every worker to leave libcurl.
constexpr auto kWorkerDrainWait = std::chrono::seconds(1);


struct Transfer {
  std::shared_ptr<CurlTransferRelay> relay;
  std::uint64_t id = 0;
  std::string url;
  CurlHttpLimits limits;
  std::string body;
  std::string content_encoding;  // of the last response (a redirect's does not count)
  int last_state = 0;

  // libcurl repeats some events (a redirect reconnects, data arrives in many pieces); only
  // forward progress is reported, so the UI never sees the states go backwards or flood.
  void Report(int state) {
    if (state <= last_state) return;
    last_state = state;
    relay->PostState(id, state);
  }

  bool Abandoned() const { return relay->abandoned.load(std::memory_order_relaxed); }
};

Transfer& Of(void* clientp) { return *static_cast<Transfer*>(clientp); }

int OnResolverStart(void*, void*, void* clientp) {
  Transfer& t = Of(clientp);
  if (t.Abandoned()) return 1;
  t.Report(kStateResolving);
  return 0;
}

curl_socket_t OnOpenSocket(void* clientp, curlsocktype, curl_sockaddr* address) {
  Transfer& t = Of(clientp);
  if (t.Abandoned()) return CURL_SOCKET_BAD;
  t.Report(kStateResolved);
  t.Report(kStateConnecting);
  // Close-on-exec: the program launches other programs, which must not inherit sockets.
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

int OnPrerequest(void* clientp, char*, char*, int, int) {
  Transfer& t = Of(clientp);
  if (t.Abandoned()) return CURL_PREREQFUNC_ABORT;
  t.Report(kStateConnected);
  t.Report(kStateRequesting);
  return CURL_PREREQFUNC_OK;
}

int OnDebug(CURL*, curl_infotype type, char*, size_t, void* clientp) {
  if (type == CURLINFO_HEADER_OUT) Of(clientp).Report(kStateRequestSent);
  return 0;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

size_t OnHeader(char* data, size_t size, size_t count, void* clientp) {
  Transfer& t = Of(clientp);
  const std::string line = Lower(std::string_view(data, size * count));
  constexpr std::string_view kName = "content-encoding:";
  if (line.starts_with("http/")) {
    t.content_encoding.clear();  // a new response: after a redirect, or after "100 Continue"
  } else if (line.starts_with(kName)) {
    if (!t.content_encoding.empty()) t.content_encoding += ",";
    t.content_encoding += Trimmed(std::string_view(line).substr(kName.size()));
  }
  t.Report(kStateReceiving);
  return size * count;
}

// Every coding the response names is one libcurl has decoded, because she asked for it.
bool OnlyCodingsAskedFor(std::string_view codings) {
  while (!codings.empty()) {
    const std::size_t comma = codings.find(',');
    const std::string_view coding = Trimmed(codings.substr(0, comma));
    if (!coding.empty() && std::find(std::begin(kDecodedCodings), std::end(kDecodedCodings),
                                     coding) == std::end(kDecodedCodings)) {
      return false;
    }
    if (comma == std::string_view::npos) break;
    codings.remove_prefix(comma + 1);
  }
  return true;
}

size_t OnBody(char* data, size_t size, size_t count, void* clientp) {
  Transfer& t = Of(clientp);
  const size_t bytes = size * count;
  // Counted as it arrives: a missing or lying Content-Length must not let a page grow
  // without bound.
  if (bytes > t.limits.max_body_bytes - t.body.size()) return CURL_WRITEFUNC_ERROR;
  t.body.append(data, bytes);
  t.Report(kStateReceiving);
  return bytes;
}

int OnProgress(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return Of(clientp).Abandoned() ? 1 : 0;
}

void Configure(CURL* easy, Transfer& t) {
  Curl()->easy_setopt(easy, CURLOPT_URL, t.url.c_str());
  // Signals are process-wide; a worker thread must not use them for its timeouts.
  Curl()->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // An abandoned lookup is left to finish on libcurl's own thread instead of being waited
  // for; otherwise a slow name server would hold up the client's destruction.
  Curl()->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  Curl()->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl()->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // A page read into her notebook comes only from a host whose certificate checks out.
  Curl()->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl()->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  Curl()->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  Curl()->easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  Curl()->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.limits.timeout.count()));
  Curl()->easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  Curl()->easy_setopt(easy, CURLOPT_USERAGENT, "tocotte");
  Curl()->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, kAcceptedEncodings);

  Curl()->easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, OnResolverStart);
  Curl()->easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, &t);
  Curl()->easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
  Curl()->easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &t);
  Curl()->easy_setopt(easy, CURLOPT_PREREQFUNCTION, OnPrerequest);
  Curl()->easy_setopt(easy, CURLOPT_PREREQDATA, &t);
  // The debug hook is the only place libcurl says the request has gone out; with it set,
  // verbose output goes to the hook rather than to stderr.
  Curl()->easy_setopt(easy, CURLOPT_VERBOSE, 1L);
  Curl()->easy_setopt(easy, CURLOPT_DEBUGFUNCTION, OnDebug);
  Curl()->easy_setopt(easy, CURLOPT_DEBUGDATA, &t);
  Curl()->easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  Curl()->easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  Curl()->easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  Curl()->easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  Curl()->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  Curl()->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  Curl()->easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
}

void Run(Transfer& t) {
  CURL* easy = Curl()->easy_init();
  if (easy == nullptr) {
    t.relay->PostState(t.id, kHttpStateError);
    t.relay->PostDone(t.id, std::nullopt);
    return;
  }
  Configure(easy, t);
  const CURLcode code = Curl()->easy_perform(easy);
  if (code != CURLE_OK || !OnlyCodingsAskedFor(t.content_encoding)) {
    Curl()->easy_cleanup(easy);
    t.relay->PostState(t.id, kHttpStateError);
    t.relay->PostDone(t.id, std::nullopt);
    return;
  }
  HttpPage page;
  const char* content_type = nullptr;
  if (Curl()->easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &content_type) == CURLE_OK &&
      content_type != nullptr) {
    page.content_type = content_type;
  }
  page.body = std::move(t.body);
  t.Report(kHttpStateResponseReceived);
  // The connection stays cached in the handle until cleanup, so this is where it closes.
  t.Report(kStateDisconnecting);
  Curl()->easy_cleanup(easy);
  t.Report(kStateDisconnected);
  t.Report(kStateCompleted);
  t.relay->PostDone(t.id, std::move(page));
}

// http:// or https://, the scheme in any case as in any address bar; nothing else (no
// file://, no scheme-less guessing by libcurl).
bool IsWebUrl(const std::string& url) {
  const auto starts = [&url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      const char c = url[i];
      const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      if (lower != scheme[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpLimits limits)
    : limits_(limits),
      context_(std::make_unique<QObject>()),
      relay_(std::make_shared<CurlTransferRelay>()) {
  relay_->context = context_.get();
  relay_->client = this;
}

CurlHttpClient::~CurlHttpClient() {
  relay_->abandoned.store(true);
  {
    std::unique_lock lock(relay_->mutex);
    relay_->context = nullptr;
    relay_->client = nullptr;
    relay_->worker_finished.wait_for(lock, kWorkerDrainWait,
                                     [this] { return relay_->running_workers == 0; });
  }
  // Deleting the context drops every call still queued for it, so no handler runs later.
  context_.reset();
}

// libcurl (and the TLS library under it) is loaded at the first transfer, not at start: a
// program that fetches nothing does not carry it in memory. Without it, transfers fail.
void CurlHttpClient::Get(const std::string& url, StateHandler on_state, DoneHandler on_done) {
  const std::uint64_t id = next_id_++;
  handlers_.emplace(id, Handlers{std::move(on_state), std::move(on_done)});
  if (!IsWebUrl(url) || !Curl()) {
    relay_->PostState(id, kHttpStateError);
    relay_->PostDone(id, std::nullopt);
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->relay = relay_;
  transfer->id = id;
  transfer->url = url;
  transfer->limits = limits_;
  {
    std::lock_guard lock(relay_->mutex);
    ++relay_->running_workers;
  }
  try {
    std::thread([t = std::move(transfer)] {
      Run(*t);
      t->relay->WorkerFinished();
    }).detach();
  } catch (const std::system_error&) {
    relay_->WorkerFinished();
    relay_->PostState(id, kHttpStateError);
    relay_->PostDone(id, std::nullopt);
  }
}

void CurlHttpClient::DeliverState(std::uint64_t id, int state) {
  const auto it = handlers_.find(id);
  if (it == handlers_.end()) return;
  // A copy: the handler may destroy this client, and with it the stored handler.
  const StateHandler handler = it->second.on_state;
  if (handler) handler(state);
}

void CurlHttpClient::DeliverDone(std::uint64_t id, std::optional<HttpPage> page) {
  const auto it = handlers_.find(id);
  if (it == handlers_.end()) return;
  const Handlers handlers = std::move(it->second);
  handlers_.erase(it);
  if (handlers.on_done) handlers.on_done(std::move(page));
}

}  // namespace tocotte
