// Debian builds its cpp-httplib with these switches; they change the library's types, so the test must
// see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "engine/platform/Http.h"

#include "engine/core/Engine.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Http;
using engine::HttpOptions;
using engine::HttpRedirects;
using engine::HttpResponse;
using engine::HttpResult;
using namespace std::chrono_literals;

// A socket bound to a free loopback port; closing it leaves a port where nobody listens.
struct LoopbackSocket {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    LoopbackSocket() {
        // The zeroed address leaves the port at 0, which asks the system to pick a free one;
        // getsockname then tells which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { Close(); }
    void Close() {
        if (fd >= 0) close(fd);
        // Marks the socket as closed, so the destructor does not close the same number again after
        // an explicit Close; by then it could belong to another descriptor. The port stays
        // readable.
        fd = -1;
    }
};

// One server on its own thread serves the whole suite, while every test gets a fresh client in
// http_. A request runs from Get through repeated Pump calls to its completion; Fetch wraps that
// path for tests that need a single response.
class HttpTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Teardown leaves this true. When the suite is repeated in one process, /stall would
        // otherwise answer at once and the timeout and abort tests would lose their slow reply.
        releaseStall_ = false;
        server_ = new httplib::Server();
        server_->Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("hello zoo", "text/plain");
        });
        server_->Get("/bytes", [](const httplib::Request&, httplib::Response& reply) {
            // Six bytes with the length given, because the fifth is zero and would end a plain C
            // string.
            reply.set_content(std::string("\x89PNG\0\x01", 6), "image/png");
        });
        server_->Get("/missing", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 404;
            reply.set_content("gone", "text/plain");
        });
        server_->Get("/big", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(5000, 'x'), "text/plain");
        });
        // No length announced: the cap has to hold while the body streams in.
        server_->Get("/big-stream", [](const httplib::Request&, httplib::Response& reply) {
            // Sends five chunks of 1000 bytes. Under a cap of 1000 the second chunk already goes
            // past it, though no header warned of the size.
            reply.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(1000, 'y');
                for (int i = 0; i < 5; ++i)
                    sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        server_->Get("/cache", [](const httplib::Request& request, httplib::Response& reply) {
            // Echoes the request header as the body, so the client side can see what was sent;
            // without the header the body is empty.
            reply.set_content(request.get_header_value("Cache-Control"), "text/plain");
        });
        server_->Get("/stall", [](const httplib::Request&, httplib::Response& reply) {
            // Waits at most about 3 s (300 rounds of 10 ms), and less once teardown sets the flag.
            for (int i = 0; i < 300 && !releaseStall_; ++i)
                std::this_thread::sleep_for(10ms);
            reply.set_content("late", "text/plain");
        });
        server_->Get("/to-hello",
                     [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/hello"); });
        server_->Get("/to-localhost", [](const httplib::Request&, httplib::Response& reply) {
            // Leads to the same server under another host name. The port is read when the handler
            // runs; at registration it is not known yet.
            reply.set_redirect("http://localhost:" + std::to_string(port_) + "/hello");
        });
        server_->Get("/loop",
                     [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/loop"); });
        // One reply a connection: a kept-alive client connection would hold up stop() for its 5 s.
        server_->set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known to Url and to the handlers
        // before a request can arrive.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = new std::thread([] { server_->listen_after_bind(); });
        // A stop before the server listens would leave it listening for ever: wait until it does.
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    static void TearDownTestSuite() {
        // The order matters: a handler still in /stall has to be released first, since the join
        // waits for the server to finish its work. The server is deleted only after its thread has
        // ended.
        releaseStall_ = true;
        server_->stop();
        thread_->join();
        delete thread_;
        delete server_;
    }

    static std::string Url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Pumps as the frame loop would, until every completion has run (bounded, so a fault cannot hang).
    static void PumpUntilDone(Http& http) {
        // 1000 rounds of at least 5 ms give 5 s or more, which outlasts the longest /stall.
        for (int frame = 0; frame < 1000 && http.InFlight() > 0; ++frame) {
            http.Pump();
            std::this_thread::sleep_for(5ms);
        }
    }

    // Turns the callback into a return value. An empty optional means that no completion ran
    // within the pumping bound; a failed request still yields a response, with its result and
    // error set.
    std::optional<HttpResponse> Fetch(const std::string& url, const HttpOptions& options = {}) {
        std::optional<HttpResponse> got;
        http_.Get(url, options, [&](const HttpResponse& response) { got = response; });
        PumpUntilDone(http_);
        return got;
    }

    Http http_;
    static inline httplib::Server* server_ = nullptr;
    static inline std::thread* thread_ = nullptr;
    static inline int port_ = 0;
    // Atomic because the test thread writes it while the server's handlers read it.
    static inline std::atomic<bool> releaseStall_ = false;
};

TEST_F(HttpTest, RepliesEndInTheRightState) {
    HttpOptions capped;
    capped.maxBodyBytes = 1000;
    HttpOptions impatient;
    // Far below the 3 s of /stall, so the limit is reached while the server is still silent.
    impatient.requestTimeout = 200ms;
    struct Case {
        std::string path;
        HttpOptions options;
        HttpResult result;
        long status;
        std::string body;
        std::string errorMentions;
    };
    const std::vector<Case> cases = {
        {"/hello", {}, HttpResult::Finished, 200, "hello zoo", ""},
        {"/missing", {}, HttpResult::Finished, 404, "gone", ""},
        {"/big", capped, HttpResult::Error, 0, "", "1000 bytes"},
        {"/big-stream", capped, HttpResult::Error, 0, "", "1000 bytes"},
        {"/stall", impatient, HttpResult::TimedOut, 0, "", "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(Url(c.path), c.options);
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->result, c.result) << response->error;
        // A 404 counts as Finished with its status and body, since the server did answer. In the
        // failing rows the status is 0 and the body empty, even where part of a body had arrived.
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->Text(), c.body);
        EXPECT_EQ(response->error.empty(), c.result == HttpResult::Finished);
        // An empty errorMentions is found at position 0, so rows without an expected text pass
        // here.
        EXPECT_NE(response->error.find(c.errorMentions), std::string::npos) << response->error;
    }
}

TEST_F(HttpTest, RedirectsStayOnTheHostUnlessTheCallerAllowsMore) {
    HttpOptions anyHost;
    anyHost.redirects = HttpRedirects::AnyHost;
    struct Case {
        std::string path;
        HttpOptions options;
        HttpResult result;
        std::string body;
        std::string errorMentions;
    };
    const std::vector<Case> cases = {
        {"/to-hello", {}, HttpResult::Finished, "hello zoo", ""},
        {"/to-localhost", {}, HttpResult::Error, "", "another host"},
        {"/to-localhost", anyHost, HttpResult::Finished, "hello zoo", ""},
        {"/loop", {}, HttpResult::Error, "", "more than 10 redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(Url(c.path), c.options);
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->result, c.result) << response->error;
        EXPECT_EQ(response->Text(), c.body);
        EXPECT_NE(response->error.find(c.errorMentions), std::string::npos) << response->error;
        EXPECT_EQ(response->url, Url(c.path)) << "the response keeps the address that was asked for";
    }
}

TEST(HttpRedirectTest, HttpsNeverGoesOnOverHttpAndOtherHostsOnlyWhenAllowed) {
    struct Case {
        const char* from;
        const char* to;
        HttpRedirects redirects;
        bool allowed;
    };
    // Only the host name counts for SameHost: letter case and port may differ, as in the second
    // row. The step from https down to http is refused even with AnyHost, while the step up from
    // http to https is allowed.
    const Case cases[] = {
        {"https://ads.example/a", "https://ads.example/b", HttpRedirects::SameHost, true},
        {"https://ads.example/a", "https://ADS.example:8443/b", HttpRedirects::SameHost, true},
        {"https://ads.example/a", "http://ads.example/b", HttpRedirects::SameHost, false},
        {"https://ads.example/a", "http://ads.example/b", HttpRedirects::AnyHost, false},
        {"https://ads.example/a", "https://cdn.example/b", HttpRedirects::SameHost, false},
        {"https://ads.example/a", "https://cdn.example/b", HttpRedirects::AnyHost, true},
        {"http://ads.example/a", "https://ads.example/b", HttpRedirects::SameHost, true},
        {"http://ads.example/a", "http://cdn.example/b", HttpRedirects::SameHost, false},
        {"http://ads.example/a", "ftp://ads.example/b", HttpRedirects::AnyHost, false},
        {"http://ads.example/a", "file:///etc/passwd", HttpRedirects::AnyHost, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // The function returns the reason for a refusal, so an empty text means the redirect may
        // be followed. No request is made.
        EXPECT_EQ(Http::RedirectRefusal(c.from, c.to, c.redirects).empty(), c.allowed);
    }
}

TEST_F(HttpTest, BodyArrivesAsBytes) {
    const auto response = Fetch(Url("/bytes"));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->body, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x00, 0x01}));
}

TEST_F(HttpTest, NoCacheAsksForAFreshCopy) {
    HttpOptions fresh;
    fresh.noCache = true;
    EXPECT_EQ(Fetch(Url("/cache"), fresh)->Text(), "no-cache");
    // The same client without the option sends no such header, so noCache holds for one request
    // and does not stick.
    EXPECT_EQ(Fetch(Url("/cache"))->Text(), "");
}

TEST_F(HttpTest, RefusedConnectionIsAnError) {
    LoopbackSocket unused;
    // Closed before the fetch: nobody listens on the port any more, so the system refuses the
    // connection at once instead of letting it time out.
    unused.Close();
    const auto response = Fetch("http://127.0.0.1:" + std::to_string(unused.port) + "/hello");
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->result, HttpResult::Error);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(HttpTest, ConnectionThatNeverOpensTimesOut) {
    // A listener whose accept queue is full drops further connection attempts unanswered.
    LoopbackSocket full;
    listen(full.fd, 0);
    // Three attempts are more than a backlog of 0 holds, and nobody accepts them. The sockets must
    // live until the fetch is over, or their places in the queue could become free.
    std::vector<LoopbackSocket> fillers(3);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(full.port);
    for (auto& filler : fillers) {
        // Without O_NONBLOCK, connect itself would hang here as soon as the queue is full.
        fcntl(filler.fd, F_SETFL, O_NONBLOCK);
        connect(filler.fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    HttpOptions options;
    options.connectTimeout = 200ms;
    const auto response = Fetch("http://127.0.0.1:" + std::to_string(full.port) + "/hello", options);
    ASSERT_TRUE(response.has_value());
    // A connection that never opened has its own result, distinct from the TimedOut of a server
    // that accepts but does not answer.
    EXPECT_EQ(response->result, HttpResult::ConnectionTimedOut) << response->error;
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    for (const std::string url :
         {"ftp://127.0.0.1/hello", "file:///etc/passwd", "javascript:alert(1)", "no url"}) {
        SCOPED_TRACE(url);
        const auto response = Fetch(url);
        // A refused address still reaches the completion as an error response, so callers have one
        // path for failures.
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->result, HttpResult::Error);
        EXPECT_FALSE(response->error.empty());
    }
}

TEST_F(HttpTest, CompletionsRunOnlyInsidePumpAndSeveralRunAtOnce) {
    int done = 0;
    std::vector<std::string> bodies;
    for (const char* path : {"/hello", "/missing", "/hello"}) {
        http_.Get(Url(path), {}, [&](const HttpResponse& response) {
            ++done;
            bodies.push_back(response.Text());
        });
    }
    http_.Get("ftp://127.0.0.1/x", {}, [&](const HttpResponse&) { ++done; });
    // Not even the ftp address, which is refused without any network, calls back from inside Get;
    // it counts as in flight until a Pump delivers it.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(http_.InFlight(), 4u);
    PumpUntilDone(http_);
    EXPECT_EQ(done, 4);
    // The requests run side by side and may finish in any order, so the bodies are sorted before
    // comparing. The ftp completion adds to done only, hence four calls but three bodies.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"gone", "hello zoo", "hello zoo"}));
}

TEST_F(HttpTest, AbortReportsAbortedAndShutdownReportsNothing) {
    std::vector<HttpResult> results;
    const auto id = http_.Get(Url("/stall"), {}, [&](const HttpResponse& r) { results.push_back(r.result); });
    http_.Pump();
    http_.Abort(id);
    // Abort does not call back by itself; the Aborted result comes with a later Pump.
    EXPECT_TRUE(results.empty());
    PumpUntilDone(http_);
    EXPECT_EQ(results, std::vector<HttpResult>{HttpResult::Aborted});

    http_.Get(Url("/stall"), {}, [&](const HttpResponse& r) { results.push_back(r.result); });
    http_.Pump();
    http_.Shutdown();
    PumpUntilDone(http_);
    EXPECT_EQ(http_.InFlight(), 0u);
    // Still the one entry from the abort above: Shutdown drops its request without running the
    // completion.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HttpTest, RequestOfADestroyedOwnerEndsQuietly) {
    int calls = 0;
    auto owner = std::make_unique<engine::Object>();
    // One slow and one quick request share the owner, so the owner's end is met both by a reply
    // still outstanding and by one that may soon arrive.
    http_.Get(
        Url("/stall"), {}, [&](const HttpResponse&) { ++calls; }, owner.get());
    http_.Get(
        Url("/hello"), {}, [&](const HttpResponse&) { ++calls; }, owner.get());
    http_.Pump();
    owner.reset();
    PumpUntilDone(http_);
    EXPECT_EQ(calls, 0);
    // The requests leave the in-flight count although their completions never ran, so nothing
    // keeps waiting for them.
    EXPECT_EQ(http_.InFlight(), 0u);
}

TEST_F(HttpTest, TheEngineLoopDeliversTheMainClientsCompletions) {
    engine::Engine::Reset();
    std::optional<HttpResponse> got;
    Http::Main().Get(Url("/hello"), {}, [&](const HttpResponse& response) { got = response; });
    // Calls only Step, never Pump, so a response can arrive only if the engine loop pumps the main
    // client itself.
    for (int frame = 0; frame < 1000 && !got; ++frame) {
        engine::Engine::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Text(), "hello zoo");

    bool called = false;
    Http::Main().Get(Url("/stall"), {}, [&](const HttpResponse&) { called = true; });
    // The main client outlives a single test, so Reset has to drop its open requests. The Step
    // after it shows that no late completion runs.
    engine::Engine::Reset();
    EXPECT_EQ(Http::Main().InFlight(), 0u);
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(called);
}

}  // namespace
