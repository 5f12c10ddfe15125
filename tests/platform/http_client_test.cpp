// The libcurl adapter against a real server on the loopback address.
#include "platform/http_client_curl.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chat/page_text.h"
#include "loopback_http_server.h"

namespace tocotte {
namespace {

using namespace std::chrono_literals;
using Responder = LoopbackHttpServer::Responder;

// Only stops a hung test; nothing here measures speed.
constexpr auto kHangGuard = 10s;
constexpr std::size_t kSmallLimit = 4096;

struct Outcome {
  std::vector<int> states;
  bool finished = false;
  std::optional<HttpPage> page;
  bool off_ui_thread = false;  // some handler ran on another thread
  bool inside_get = false;     // some handler ran before Get returned
};

// Shared with the handlers, because a transfer that outlives a failed test may still report.
std::shared_ptr<Outcome> Start(HttpClient& client, const std::string& url) {
  // The handlers hold this object, so a report arriving after the test has moved on writes into
  // memory that still exists.
  auto out = std::make_shared<Outcome>();
  // This flag stays true only while Get is running, so any handler that runs synchronously inside
  // Get sees true and marks inside_get.
  auto in_get = std::make_shared<bool>(true);
  QThread* ui = QThread::currentThread();
  // Both flags are OR-ed in, so a single offending call leaves them set however many correct calls
  // follow.
  auto note = [out, in_get, ui] {
    out->off_ui_thread |= QThread::currentThread() != ui;
    out->inside_get |= *in_get;
  };
  // The state handler may run many times, and the page handler runs once when the transfer ends,
  // with nullopt on failure.
  client.Get(
      url, [out, note](int state) { note(); out->states.push_back(state); },
      [out, note](std::optional<HttpPage> page) {
        note();
        out->finished = true;
        out->page = std::move(page);
      });
  *in_get = false;
  // The caller drives the event loop itself; until it does, only a handler run inside Get can have
  // touched the outcome.
  return out;
}

// Polls done every 5 ms from inside a nested event loop, so queued reports are delivered while it
// waits; the single-shot timer ends the wait at limit even if done never holds.
void RunEventsUntil(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = kHangGuard) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  check.start(5ms);
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  // When done already holds, the loop is skipped entirely instead of waiting for the first 5 ms
  // tick.
  if (!done()) loop.exec();
}

void RunEventsFor(std::chrono::milliseconds span) {
  // The predicate is never true, so the loop always runs for the whole span, delivering whatever
  // arrives meanwhile.
  RunEventsUntil([] { return false; }, span);
}

// Leaves the event loop idle, so nothing queued for the UI thread is delivered meanwhile.
void WaitWithoutEvents(const std::function<bool()>& done) {
  // The same hang guard as the event-loop wait, measured on the steady clock so clock changes
  // cannot stretch it.
  const auto give_up = std::chrono::steady_clock::now() + kHangGuard;
  while (!done() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(5ms);
  }
}

// Returns a copy taken once the page handler has run; reports that arrive later go only to the
// shared object, not to this copy.
Outcome Fetch(HttpClient& client, const std::string& url) {
  auto out = Start(client, url);
  RunEventsUntil([&] { return out->finished; });
  return *out;
}

// A responder that never produces a reply, used wherever the client must be left waiting.
std::optional<std::string> Stall(const std::string&) { return std::nullopt; }

// With no Content-Length and Connection: close, the client can only find the end of the body when
// the server closes the socket.
std::string HeadersWithoutLength(std::string_view content_type) {
  return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: " + std::string(content_type) +
         "\r\n\r\n";
}

std::string HostOf(const std::string& request) {
  const auto start = request.find("Host: ");
  if (start == std::string::npos) return "";
  return request.substr(start + 6, request.find("\r\n", start) - start - 6);
}

// A chain of redirects /0 → /1 → … → /hops, which serves the page.
Responder RedirectChain(int hops) {
  // Turns the number in the path into the next hop: "/2" with hops = 5 redirects to "/3", and "/5"
  // gets the 200 page, so the chain has exactly hops redirects.
  return [hops](const std::string& request) {
    const int hop = std::stoi(LoopbackHttpServer::PathOf(request).substr(1));
    return hop < hops ? LoopbackHttpServer::Reply(302, "",
                                                  "Location: /" + std::to_string(hop + 1) + "\r\n")
                      : LoopbackHttpServer::Reply(200, "end of chain");
  };
}

// --- Pages that arrive ---------------------------------------------------------------------

// Shift_JIS text, a NUL and a byte neither Shift_JIS nor UTF-8 uses: all pass through untouched.
const std::string kShiftJisBody("\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\0\xff!", 13);

// One fetch expected to succeed, with the client's body limit and the exact body and Content-Type
// the page must carry.
struct SuccessCase {
  const char* name;
  Responder responder;
  const char* path;
  std::size_t max_body_bytes;
  std::string body;
  std::string content_type;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }

class CurlHttpClientSuccessTest : public ::testing::TestWithParam<SuccessCase> {};

TEST_P(CurlHttpClientSuccessTest, DeliversTheExactPageAfterEveryStateInOrder) {
  const SuccessCase& c = GetParam();
  LoopbackHttpServer server(c.responder);
  // The body limit is the only setting a case changes; the other settings keep their defaults.
  CurlHttpClient client({.max_body_bytes = c.max_body_bytes});

  const Outcome out = Fetch(client, server.Url(c.path));

  ASSERT_TRUE(out.finished);
  ASSERT_TRUE(out.page.has_value());
  EXPECT_EQ(out.page->body, c.body);
  EXPECT_EQ(out.page->content_type, c.content_type);
  // Every report must come on the test's own thread, and none while Get is still running.
  EXPECT_FALSE(out.off_ui_thread);
  EXPECT_FALSE(out.inside_get);
  EXPECT_TRUE(std::is_sorted(out.states.begin(), out.states.end()));
  // "Receiving" may repeat; every other state comes exactly once.
  std::vector<int> distinct = out.states;
  // Because the states are sorted, std::unique collapses every run of repeats, leaving each
  // distinct state once.
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // State 11 must not appear at all in a successful transfer.
  EXPECT_EQ(distinct, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
  // Repeats of state 8 would be hidden by the collapse above, so they are counted separately.
  EXPECT_EQ(std::count(out.states.begin(), out.states.end(), 8), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CurlHttpClientSuccessTest,
    ::testing::Values(
        SuccessCase{"ShiftJisBytesUnchanged",
                    [](const std::string&) {
                      // A body holding a NUL and the 0xff byte checks that nothing stops at a zero
                      // byte or re-encodes the text.
                      return LoopbackHttpServer::Reply(
                          200, kShiftJisBody, "Content-Type: text/html; charset=Shift_JIS\r\n");
                    },
                    "/", kHttpMaxBodyBytes, kShiftJisBody, "text/html; charset=Shift_JIS"},
        SuccessCase{"BodyExactlyAtTheLimitWithoutContentType",
                    [](const std::string&) {
                      // 4096 bytes under a 4096-byte limit: the limit is inclusive, and the
                      // failure cases show that one byte more is refused.
                      return LoopbackHttpServer::Reply(200, std::string(kSmallLimit, 'x'));
                    },
                    "/", kSmallLimit, std::string(kSmallLimit, 'x'), ""},
        SuccessCase{"BodyEndedByClosingTheConnection",
                    [](const std::string&) {
                      // 3000 bytes stay under the 4096-byte limit, so the body is complete only
                      // once the connection closes.
                      return HeadersWithoutLength("text/plain") + std::string(3000, 'y');
                    },
                    "/", kSmallLimit, std::string(3000, 'y'), "text/plain"},
        SuccessCase{"FollowsARedirect",
                    [](const std::string& request) {
                      // Only "/old" redirects; every other path gets the final page.
                      return LoopbackHttpServer::PathOf(request) == "/old"
                                 ? LoopbackHttpServer::Reply(302, "", "Location: /new\r\n")
                                 : LoopbackHttpServer::Reply(200, "moved here",
                                                             "Content-Type: text/plain\r\n");
                    },
                    "/old", kHttpMaxBodyBytes, "moved here", "text/plain"},
        SuccessCase{"FollowsFiveRedirects", RedirectChain(5), "/0", kHttpMaxBodyBytes,
                    "end of chain", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Transfers that fail -------------------------------------------------------------------

struct FailureCase {
  const char* name;
  // Null means the URL points at a closed port, although a stalling server is still created.
  Responder responder;  // null: nothing listens on the port
  const char* path;
  CurlHttpLimits limits;
  // Lets a case prove how far the client went, e.g. whether it connected at all or followed a
  // redirect.
  int connections;  // how many the server should see; -1 when it does not matter
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CurlHttpClientFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CurlHttpClientFailureTest, ReportsAnErrorAndNoPage) {
  const FailureCase& c = GetParam();
  // The server exists in every case so that connections() can be asked; for a null responder it
  // goes unused.
  LoopbackHttpServer server(c.responder ? c.responder : Stall);
  const std::string url = c.responder ? server.Url(c.path)
                                      : "http://127.0.0.1:" +
                                            std::to_string(LoopbackHttpServer::ClosedPort()) + "/";
  CurlHttpClient client(c.limits);

  const Outcome out = Fetch(client, url);

  ASSERT_TRUE(out.finished);
  EXPECT_FALSE(out.page.has_value());
  EXPECT_FALSE(out.off_ui_thread);
  ASSERT_FALSE(out.states.empty());
  EXPECT_TRUE(std::is_sorted(out.states.begin(), out.states.end()));
  EXPECT_EQ(out.states.back(), kHttpStateError);
  EXPECT_EQ(std::count(out.states.begin(), out.states.end(), kHttpStateError), 1);
  // Any state from "response received" onward other than the error belongs to a successful
  // transfer only, and none may appear.
  const auto success_only = [](int s) {
    return s >= kHttpStateResponseReceived && s != kHttpStateError;
  };
  EXPECT_EQ(std::count_if(out.states.begin(), out.states.end(), success_only), 0);
  if (c.connections >= 0) {
    EXPECT_EQ(server.connections(), c.connections);
  }
}

// A 5 s timeout and a 4096-byte limit keep the failing cases short.
CurlHttpLimits Small() { return {.timeout = 5s, .max_body_bytes = kSmallLimit}; }

INSTANTIATE_TEST_SUITE_P(
    Failures, CurlHttpClientFailureTest,
    ::testing::Values(
        FailureCase{"NotFound",
                    [](const std::string&) { return LoopbackHttpServer::Reply(404, "gone"); },
                    "/", Small(), 1},
        FailureCase{"Status400",
                    [](const std::string&) { return LoopbackHttpServer::Reply(400, "bad"); },
                    "/", Small(), 1},
        FailureCase{"ConnectionRefused", nullptr, "/", Small(), 0},
        FailureCase{"BodyOverTheLimit",
                    [](const std::string&) {
                      // 4097 bytes with a declared length, one byte over the limit.
                      return LoopbackHttpServer::Reply(200, std::string(kSmallLimit + 1, 'x'));
                    },
                    "/", Small(), 1},
        FailureCase{"BodyOverTheLimitWithoutLength",
                    [](const std::string&) {
                      // With no declared length, the client must give up once 64 KiB overshoots
                      // the 4096-byte limit.
                      return HeadersWithoutLength("text/plain") + std::string(64 * 1024, 'x');
                    },
                    "/", Small(), 1},
        FailureCase{"ServerStalls", Stall, "/", {.timeout = 300ms, .max_body_bytes = kSmallLimit},
                    1},
        // The https address is followed, to the same plain server: the handshake (and with it
        // the certificate check) fails, and that is an error like any other.
        FailureCase{"RedirectToHttpsWithoutAValidCertificate",
                    [](const std::string& request) {
                      // The second connection opens with a TLS handshake rather than a GET; it
                      // gets no reply, which still counts as the second connection.
                      if (!request.starts_with("GET ")) return std::string();
                      return LoopbackHttpServer::Reply(
                          302, "", "Location: https://" + HostOf(request) + "/\r\n");
                    },
                    "/", Small(), 2},
        FailureCase{"RedirectToAnotherScheme",
                    [](const std::string&) {
                      // A redirect to a file URL must be refused without reading anything, so the
                      // server sees just the one request.
                      return LoopbackHttpServer::Reply(302, "",
                                                       "Location: file:///etc/hostname\r\n");
                    },
                    "/", Small(), 1},
        // Each hop is a fresh connection; the page after the sixth hop is never fetched.
        FailureCase{"SixRedirects", RedirectChain(6), "/0", Small(), 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Each URL must fail with the error state alone and must reach no server: an ftp scheme, no
// scheme, an empty authority and a file path.
TEST(CurlHttpClientTest, RefusesAnythingButWebAddressesWithoutConnecting) {
  LoopbackHttpServer server(Stall);
  const std::string authority = "127.0.0.1:" + std::to_string(server.port()) + "/";
  CurlHttpClient client;

  // The same client is reused, so one refusal must not block the next request.
  for (const std::string& url : {"ftp://" + authority, authority, std::string("http://"),
                                 std::string("file:///etc/hostname")}) {
    SCOPED_TRACE(url);
    const Outcome out = Fetch(client, url);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.page.has_value());
    EXPECT_EQ(out.states, std::vector<int>{kHttpStateError});
    EXPECT_FALSE(out.inside_get) << "handlers must not run inside Get";
  }
  // Even the URL that names this server's port without a scheme must not connect.
  EXPECT_EQ(server.connections(), 0);
}

TEST(CurlHttpClientTest, TakesTheSchemeInAnyCase) {
  LoopbackHttpServer server([](const std::string&) {
    return LoopbackHttpServer::Reply(200, "found");
  });
  CurlHttpClient client;
  // An upper-case scheme is accepted and reaches the server.
  const Outcome out = Fetch(client, "HTTP://127.0.0.1:" + std::to_string(server.port()) + "/");
  ASSERT_TRUE(out.page.has_value());
  EXPECT_EQ(out.page->body, "found");
}

// --- Pages in the charsets Japanese pages come in ----------------------------------------

// The text of a page in a charset iconv can write (the test's own, not the program's, code).
std::string Encoded(std::string_view utf8, const char* charset) {
  // Converts from UTF-8 into the named charset; a charset the local iconv lacks fails the test
  // instead of crashing it.
  const iconv_t cd = iconv_open(charset, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv cannot write " << charset;
    return {};
  }
  // Four bytes per input byte plus slack covers the widest output used here, e.g. 10 UTF-8 bytes
  // get a 56-byte buffer.
  std::string out(utf8.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  char* at = out.data();
  std::size_t out_left = out.size();
  // The second call, with null input, flushes the shift state, so stateful charsets such as
  // ISO-2022-JP end back in ASCII.
  if (iconv(cd, &in, &in_left, &at, &out_left) == static_cast<std::size_t>(-1) ||
      iconv(cd, nullptr, nullptr, &at, &out_left) == static_cast<std::size_t>(-1)) {
    ADD_FAILURE() << "cannot write the sample in " << charset;
  }
  iconv_close(cd);
  // Drops the unused tail, so the string holds only the converted bytes.
  out.resize(out.size() - out_left);
  return out;
}

// A short news item of the kind she collects, with a NEC special character and a rare kanji
// that only the Windows tables hold.
constexpr char kNews[] =
    "<p>今日の東京は晴れ。商店街の秋祭りで、ぺみるちゃんは綿あめを買いました①。"
    "髙橋さんの屋台は大人気です。</p>";
constexpr char kPlainNews[] = "<p>今日の東京は晴れ。商店街の秋祭りで、綿あめを買いました。</p>";

// The start of a picture: bytes no charset reads as text.
constexpr char kNotText[] =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\x81\x00\x9F\xFE\x80\xC0\x01\xFF\xFF";

std::string Html(std::string_view head, std::string_view body) {
  return "<html><head>" + std::string(head) + "<title>ニュース</title></head><body>" +
         std::string(body) + "</body></html>";
}

// The page as the notebook gets it, in every charset and with every kind of declaration,
// through the real transfer against the loopback server.
TEST(CurlHttpClientTest, JapanesePagesOfEveryCharsetDecodeToTheirText) {
  const std::string meta_euc = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=EUC-JP\">";
  const std::string html = Html("", kNews);
  const std::string plain = Html("", kPlainNews);
  // ISO-2022-JP as mail and old pages write it, with half-width katakana switched in.
  const std::string jis = Encoded(plain, "ISO-2022-JP") + "\x1B(I\x31\x32\x1B(B";
  // The expected text is the plain page with the two half-width characters those appended bytes
  // carry.
  const std::string jis_text = plain + "ｱｲ";
  const std::string xml_decl = "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n";
  const std::string xml = xml_decl + "<rss><item>" + kNews + "</item></rss>";
  struct Case {
    const char* what;
    std::string body;
    std::string content_type;
    std::optional<std::string> text;
  };
  // text is what DecodePageText must return; nullopt marks a body that is not text in any charset.
  const Case cases[] = {
      {"EUC-JP by the header", Encoded(html, "EUC-JP-MS"), "text/html; charset=EUC-JP", html},
      {"EUC-JP, nothing declared", Encoded(html, "EUC-JP-MS"), "text/html", html},
      {"EUC-JP, no header at all", Encoded(html, "EUC-JP-MS"), "", html},
      {"EUC-JP by http-equiv", Encoded(Html(meta_euc, kNews), "EUC-JP-MS"), "text/html",
       Html(meta_euc, kNews)},
      {"EUC-JP by the XML declaration", Encoded(xml, "EUC-JP-MS"), "application/xml", xml},
      {"EUC-JP under a header that says UTF-8", Encoded(html, "EUC-JP-MS"),
       "text/html; charset=utf-8", html},
      {"Shift_JIS by <meta charset>", Encoded(Html("<meta charset=\"Shift_JIS\">", kNews), "CP932"),
       "text/html", Html("<meta charset=\"Shift_JIS\">", kNews)},
      {"CP932, nothing declared", Encoded(html, "CP932"), "text/html", html},
      {"ISO-2022-JP by the header", jis, "text/html; charset=ISO-2022-JP", jis_text},
      {"ISO-2022-JP, nothing declared", jis, "text/html", jis_text},
      {"UTF-8, nothing declared", html, "text/html", html},
      {"UTF-16 little-endian with its mark", Encoded("\uFEFF" + html, "UTF-16LE"), "text/html", html},
      {"UTF-16 big-endian with its mark", Encoded("\uFEFF" + html, "UTF-16BE"), "", html},
      {"UTF-8 with its mark, the header saying EUC-JP", "\xEF\xBB\xBF" + html,
       "text/html; charset=EUC-JP", html},
      {"not text", std::string(kNotText, sizeof kNotText - 1), "image/png", std::nullopt},
  };
  // The server maps path "/i" to bodies[i] and types[i], e.g. "/3" gets the fourth case's body.
  std::vector<std::string> bodies;
  for (const Case& c : cases) bodies.push_back(c.body);
  std::vector<std::string> types;
  for (const Case& c : cases) types.push_back(c.content_type);
  LoopbackHttpServer server([&](const std::string& request) {
    const std::size_t i = std::stoul(LoopbackHttpServer::PathOf(request).substr(1));
    // An empty type leaves the Content-Type header out altogether.
    const std::string header = types[i].empty() ? "" : "Content-Type: " + types[i] + "\r\n";
    return LoopbackHttpServer::Reply(200, bodies[i], header);
  });
  CurlHttpClient client;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const Outcome out = Fetch(client, server.Url("/" + std::to_string(i)));
    ASSERT_TRUE(out.page.has_value());
    // The transfer itself must hand the bytes on unchanged; only DecodePageText turns them into
    // text.
    EXPECT_EQ(out.page->body, c.body);
    EXPECT_EQ(DecodePageText(out.page->body, out.page->content_type), c.text);
  }
}

// A compressed body is decoded when she asked for its coding; one in a coding she did not
// ask for (a server that ignores her request) is refused, never handed on as raw bytes.
TEST(CurlHttpClientTest, DecodesTheCodingsSheAsksForAndRefusesOthers) {
  std::string page = "<p>";
  for (int i = 0; i < 8; ++i) page += "圧縮されたページ";
  page += "</p>";
  // The page above, compressed by gzip and by zlib ("deflate").
  const std::string gzip(
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xb3\x29\xb0\x7b\x3a\x67\xf9\xf3\x1d\xeb\x1e\x37"
      "\x4e\x7d\xdc\xd4\xf3\xb8\x71\xfe\xe3\xe6\x59\x8f\x9b\xf7\x3c\x6e\xda\x31\x54\xc4\x6d\xf4"
      "\x0b\xec\x00\x1f\x69\x71\x8a\xc7\x00\x00\x00",
      55);
  const std::string deflate(
      "\x78\x9c\xb3\x29\xb0\x7b\x3a\x67\xf9\xf3\x1d\xeb\x1e\x37\x4e\x7d\xdc\xd4\xf3\xb8\x71\xfe"
      "\xe3\xe6\x59\x8f\x9b\xf7\x3c\x6e\xda\x31\x54\xc4\x6d\xf4\x0b\xec\x00\x10\xcf\x87\x0c",
      43);
  struct Case {
    const char* path;
    std::string body;
    const char* headers;
    std::optional<std::string> delivered;
  };
  // Unknown codings, a chain of two codings, and a gzip label on uncompressed bytes must all end
  // in the error state without a page.
  const Case cases[] = {
      {"/gzip", gzip, "Content-Encoding: gzip\r\n", page},
      {"/deflate", deflate, "Content-Encoding: deflate\r\n", page},
      {"/plain", page, "", page},
      {"/identity", page, "content-encoding: Identity\r\n", page},
      {"/brotli", gzip, "Content-Encoding: br\r\n", std::nullopt},
      {"/compress", gzip, "Content-Encoding: compress\r\n", std::nullopt},
      {"/twice", gzip, "Content-Encoding: gzip, zstd\r\n", std::nullopt},
      {"/not-gzip", page, "Content-Encoding: gzip\r\n", std::nullopt},  // says gzip, is not
  };
  // The responder runs as the server handles each request, so the list of requests is guarded by a
  // mutex.
  std::mutex mutex;
  std::vector<std::string> requests;
  LoopbackHttpServer server([&](const std::string& request) -> std::optional<std::string> {
    {
      std::lock_guard lock(mutex);
      requests.push_back(request);
    }
    for (const Case& c : cases) {
      if (LoopbackHttpServer::PathOf(request) == c.path) {
        return LoopbackHttpServer::Reply(200, c.body, c.headers);
      }
    }
    return LoopbackHttpServer::Reply(404, "");
  });
  CurlHttpClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Outcome out = Fetch(client, server.Url(c.path));
    ASSERT_TRUE(out.finished);
    if (c.delivered) {
      ASSERT_TRUE(out.page.has_value());
      EXPECT_EQ(out.page->body, *c.delivered);
    } else {
      EXPECT_FALSE(out.page.has_value());
      EXPECT_EQ(out.states.back(), kHttpStateError);
    }
  }
  std::lock_guard lock(mutex);
  ASSERT_FALSE(requests.empty());
  // The client must offer exactly gzip and deflate, which are the codings it accepts.
  EXPECT_NE(requests.front().find("Accept-Encoding: gzip, deflate\r\n"), std::string::npos)
      << requests.front();
}

TEST(CurlHttpClientTest, KeepsConcurrentTransfersApart) {
  LoopbackHttpServer server([](const std::string& request) {
    return LoopbackHttpServer::Reply(200, "page " + LoopbackHttpServer::PathOf(request));
  });
  CurlHttpClient client;

  // Both transfers start before the event loop runs, so they overlap; each page must reach its own
  // outcome.
  auto a = Start(client, server.Url("/a"));
  auto b = Start(client, server.Url("/b"));
  RunEventsUntil([&] { return a->finished && b->finished; });

  ASSERT_TRUE(a->page.has_value());
  ASSERT_TRUE(b->page.has_value());
  EXPECT_EQ(a->page->body, "page /a");
  EXPECT_EQ(b->page->body, "page /b");
}

// --- Destroying the client mid-transfer ----------------------------------------------------

TEST(CurlHttpClientTest, DestroyingDropsReportsAlreadyQueued) {
  LoopbackHttpServer server(Stall);
  auto client = std::make_unique<CurlHttpClient>();
  auto out = Start(*client, server.Url("/"));

  // The event loop stays idle, so the worker's reports pile up undelivered.
  WaitWithoutEvents([&] { return server.connections() > 0; });
  // Leaves the worker time to queue its reports before the client is destroyed.
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(server.connections(), 1);

  const auto before = std::chrono::steady_clock::now();
  // Destroying the client must not wait out the transfer's timeout.
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s) << "destruction hung";

  // Runs the event loop so that any report still queued would be delivered now; none may arrive.
  RunEventsFor(200ms);
  EXPECT_TRUE(out->states.empty());
  EXPECT_FALSE(out->finished);
  // The abandoned transfer lets go of its connection instead of idling out its full timeout.
  WaitWithoutEvents([&] { return server.hangups() > 0; });
  EXPECT_EQ(server.hangups(), 1);
}

TEST(CurlHttpClientTest, DestroyingFromAStateHandlerStopsEveryLaterCall) {
  LoopbackHttpServer server(Stall);
  auto client = std::make_unique<CurlHttpClient>();
  std::vector<int> states;
  bool finished = false;

  client->Get(
      server.Url("/"),
      [&](int state) {
        states.push_back(state);
        // Destroying the client from inside its own handler; no later state or page may follow.
        if (state == 4) client.reset();
      },
      [&](std::optional<HttpPage>) { finished = true; });
  // client becomes null inside the handler, which ends the wait.
  RunEventsUntil([&] { return client == nullptr; });
  ASSERT_EQ(client, nullptr);
  // Runs the event loop further, so any report issued after the destruction would be delivered and
  // recorded.
  RunEventsFor(200ms);

  EXPECT_EQ(states.back(), 4);
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace tocotte
