// Debian builds its cpp-httplib with these switches; they change the library's types, so the test must
// see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/platform/Http.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "framework/bridge/GameConsts.h"
#include "framework/prefs/XPrefs.h"
#include "tests/framework/ads/AdsTestBase.h"

using namespace com::quenby::loomcraft;
using namespace std::chrono_literals;

namespace {

std::string ManyItems(int count) {
    std::string items;
    for (int i = 0; i < count; ++i)
        items +=
            (i ? "," : "") + fmt::format(R"({{"Link":"https://g/{}","Image":"https://g/{}.png"}})", i, i);
    return "{\"Items\":[" + items + "]}";
}

// The partner endpoint on the loopback: the first path segment picks the reply, so each case's base
// URL ends in its own name ("http://127.0.0.1:port/good").
class PartnerEndpoint : public AdsTest {
  protected:
    // Runs once for each suite, and PartnerReplies inherits it as a suite of its own. That is why
    // releaseStall is reset here: the previous suite's tear-down leaves it true.
    static void SetUpTestSuite() {
        releaseStall = false;
        server = new httplib::Server();
        // The handlers run on the server's threads, not the test's, so what they share with a test
        // is guarded by a mutex or atomic. The pattern allows hyphens after the first character,
        // so "empty-crlf" matches as one segment.
        server->Get(R"(/(\w[\w-]*)/ads/)", [](const httplib::Request& request, httplib::Response& reply) {
            {
                // The inner block frees the lock before a stalled reply starts to sleep; otherwise
                // LastTarget would wait for it.
                std::lock_guard lock(targetsMutex);
                targets.push_back(request.target);
            }
            const std::string name = request.matches[1];
            // The body is valid JSON with a rate of 9, so only the status can make the client turn
            // this reply down.
            if (name == "missing") {
                reply.status = 404;
                reply.set_content(R"({"cfg_show_rate":"9"})", "application/json");
                return;
            }
            if (name == "stall") {
                // Holds the reply for at most 400 x 10 ms, about 4 s, or until releaseStall is
                // set. The client's own limit has to be shorter for the timeout test to pass.
                for (int i = 0; i < 400 && !releaseStall; ++i)
                    std::this_thread::sleep_for(10ms);
            }
            // at() throws for a name that isn't in the table, so a new case needs its entry in
            // Replies.
            reply.set_content(Replies().at(name), "application/json");
        });
        server->Get(R"(/picture/(\w+))", [](const httplib::Request& request, httplib::Response& reply) {
            const std::string name = request.matches[1];
            // The bad picture is still labelled image/png, so it is the decoding that has to
            // refuse it, not the content type.
            reply.set_content(name == "good" ? picture : std::string("GIF89a not a picture"), "image/png");
        });
        // One reply a connection: a kept-alive client connection would hold up stop() for its 5 s.
        server->set_keep_alive_max_count(1);
        // Binding first, on a port the system picks, means the number is known before the thread
        // starts and before Base is called.
        port = server->bind_to_any_port("127.0.0.1");
        thread = new std::thread([] { server->listen_after_bind(); });
        // A stop before the server listens would leave it listening for ever: wait until it does.
        while (!server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static void TearDownTestSuite() {
        // Set before stop so that a handler still stalling ends early. The join must come before
        // the deletes, since the thread is inside the server's listen call until stop takes
        // effect.
        releaseStall = true;
        server->stop();
        thread->join();
        delete thread;
        delete server;
    }
    // Bodies by case name. "junk" has semicolons, a comma and a line end after its object and is
    // still accepted, while "leading-space" is refused for one space in front. Being a local
    // static, the table is built once, even when handler threads ask for it together.
    static const std::map<std::string, std::string>& Replies() {
        static const std::map<std::string, std::string> replies = {
            {"good", R"({"Items":[{"Link":"https://a.example/1","Image":"https://a.example/1.png"},)"
                     R"({"Link":"https://a.example/2","Image":"https://a.example/2.png"}],)"
                     R"("Layout":"layout_grid","cfg_show_rate":"5","inst_interval":"90"})"},
            {"empty-crlf", "{}\r\n"},
            {"junk", "{\"Items\":[]};, \r\n;"},
            {"leading-space", " {\"Items\":[]}"},
            {"bad-json", "{\"Items\":[}"},
            {"wrong-type", R"({"Items":"none","cfg_show_rate":5})"},
            {"long-link", "{\"Items\":[{\"Link\":\"" + std::string(3000, 'x') + "\"}]}"},
            {"many", ManyItems(40)},
            {"deep",
             R"({"Items":)" + std::string(30000, '[') + std::string(30000, ']') + R"(,"cfg_show_rate":"5"})"},
            {"stall", "{}"},
        };
        return replies;
    }
    static std::string Base(const std::string& name) {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + name;
    }

    // At most one of the two is expected to be set. Both stay empty when neither callback ran,
    // which is how the 404 case shows.
    struct Outcome {
        std::optional<webview::WebAdInfo> info;
        std::optional<std::string> failure;
        bool Ended() const { return info || failure; }
    };
    // Fetches through the endpoint of that name, frame by frame, until it ends or Http has nothing left.
    Outcome Fetch(const std::string& name, const std::string& bundle = "com.quenby.zoo",
                  const std::string& channel = "orvane") {
        OrvaneAdAdc::SetEndpointBase(Base(name));
        Outcome outcome;
        // The callbacks write to the local outcome by reference, so the request has to end inside
        // PumpUntilQuiet, before this function returns.
        OrvaneAdAdc::FetchOrvaneAdcInfo(
            bundle, channel, [&](const webview::WebAdInfo& info) { outcome.info = info; },
            [&](const std::string& message) { outcome.failure = message; });
        PumpUntilQuiet();
        return outcome;
    }
    static void PumpUntilQuiet() {
        // The cap keeps a request that never ends from hanging the test. 2000 frames with a 2 ms
        // sleep each give at least 4 s, so the client's timeout has room to fire.
        for (int frame = 0; frame < 2000 && engine::Http::Main().InFlight() > 0; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
    }
    // The list grows over the whole suite and the last entry is the newest. The handler records a
    // target before it replies, so after a completed Fetch the entry is there.
    static std::string LastTarget() {
        std::lock_guard lock(targetsMutex);
        return targets.empty() ? "" : targets.back();
    }

    static inline httplib::Server* server = nullptr;
    static inline std::thread* thread = nullptr;
    static inline int port = 0;
    static inline std::atomic<bool> releaseStall = false;
    static inline std::mutex targetsMutex;
    static inline std::vector<std::string> targets;
    static inline std::string picture;  // PNG bytes, written before the first picture request
};

TEST_F(PartnerEndpoint, GoodReplyIsReadWhole) {
    const Outcome outcome = Fetch("good");
    ASSERT_TRUE(outcome.info.has_value()) << outcome.failure.value_or("");
    const std::vector<webview::WebAdInfo::AdItem> items = {
        {"https://a.example/1", "https://a.example/1.png"},
        {"https://a.example/2", "https://a.example/2.png"}};
    EXPECT_EQ(outcome.info->Items, items);
    EXPECT_EQ(outcome.info->Layout, "layout_grid");
    EXPECT_EQ(outcome.info->cfg_show_rate, "5");
    EXPECT_EQ(outcome.info->inst_interval, "90");
    // The target is the raw path and query as sent, so this also fixes the order of the
    // parameters.
    EXPECT_EQ(LastTarget(), "/good/ads/?p=android&b=com.quenby.zoo&f=json&c=orvane");
}

struct ReplyCase {
    const char* name;
    std::size_t items;    // of an accepted reply
    const char* rate;     // of an accepted reply
    const char* failure;  // "" when accepted
};

// Takes the server and helpers from PartnerEndpoint and adds one ReplyCase per test.
class PartnerReplies : public PartnerEndpoint, public testing::WithParamInterface<ReplyCase> {};

TEST_P(PartnerReplies, EndInTheDefaultsOrTheReply) {
    const ReplyCase& c = GetParam();
    const Outcome outcome = Fetch(c.name);
    // Tests the first character: an empty failure text means the reply should be accepted, and
    // items and rate are looked at only then.
    if (*c.failure) {
        EXPECT_FALSE(outcome.info.has_value());
        EXPECT_EQ(outcome.failure, std::optional<std::string>(c.failure));
        return;
    }
    ASSERT_TRUE(outcome.info.has_value()) << outcome.failure.value_or("");
    EXPECT_EQ(outcome.info->Items.size(), c.items);
    EXPECT_EQ(outcome.info->cfg_show_rate, c.rate);
    // None of the accepted bodies names a Layout or a rate, so these are the defaults.
    EXPECT_EQ(outcome.info->Layout, "layout_normal");
}

// "many" sends 40 items and 32 are kept, so a surplus is cut off rather than refused. "deep" has a
// readable rate of 5 after its nested arrays, yet the reply is refused as a whole.
INSTANTIATE_TEST_SUITE_P(Ads, PartnerReplies,
                         testing::Values(ReplyCase{"empty-crlf", 0, "0", ""}, ReplyCase{"junk", 0, "0", ""},
                                         ReplyCase{"many", 32, "0", ""},
                                         ReplyCase{"leading-space", 0, "", "not a valid json"},
                                         ReplyCase{"bad-json", 0, "", "not a valid json"},
                                         ReplyCase{"wrong-type", 0, "", "not a valid json"},
                                         ReplyCase{"long-link", 0, "", "not a valid json"},
                                         ReplyCase{"deep", 0, "", "not a valid json"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names in GoogleTest may hold only letters, digits and
                             // underscores, so "empty-crlf" becomes "emptycrlf".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(PartnerEndpoint, NotFoundCallsNeitherButLogs) {
    const Outcome outcome = Fetch("missing");
    EXPECT_FALSE(outcome.Ended());
    EXPECT_TRUE(LoggedContaining("status 404"));
}

TEST_F(PartnerEndpoint, SlowReplyTimesOut) {
    const Outcome outcome = Fetch("stall");
    // The client has given up by now, so the handler needn't sleep out its 4 s. The flag stays
    // true until the next suite's set-up; another stall test in this suite would have to reset it
    // first.
    releaseStall = true;
    EXPECT_EQ(outcome.failure, std::optional<std::string>("Processing the request Timed Out!"));
    EXPECT_TRUE(LoggedContaining("Processing the request Timed Out!"));
}

TEST_F(PartnerEndpoint, RefusedConnectionFailsAsATransportError) {
    // A port bound but not listening refuses every connection while the test holds it.
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(closed, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the size of the buffer and writes back the size used. The port in
    // the zeroed address is 0, which lets the system choose one, and getsockname then tells which.
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int closedPort = ntohs(address.sin_port);
    OrvaneAdAdc::SetEndpointBase("http://127.0.0.1:" + std::to_string(closedPort));
    std::optional<std::string> failure;
    OrvaneAdAdc::FetchOrvaneAdcInfo(
        "b", "c", [](const webview::WebAdInfo&) { FAIL() << "no reply can arrive"; },
        [&](const std::string& message) { failure = message; });
    PumpUntilQuiet();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->rfind("Request Finished with Error! ", 0), 0u) << *failure;
    // Longer than the prefix alone, so the transport's own reason has to follow it.
    EXPECT_GT(failure->size(), std::string_view("Request Finished with Error! ").size());
    EXPECT_TRUE(LoggedContaining("Request Finished with Error! "));
    close(closed);
}

TEST_F(PartnerEndpoint, QueryValuesArePercentEncoded) {
    // Left unencoded, "&c=evil" would add a second c parameter to the query. The ü is two bytes in
    // UTF-8 and so becomes %C3%BC, and the space becomes %20, not a plus sign.
    Fetch("good", "com.quenby.zoo&c=evil", "a b/ü?#");
    EXPECT_EQ(LastTarget(), "/good/ads/?p=android&b=com.quenby.zoo%26c%3Devil&f=json&c=a%20b%2F%C3%BC%3F%23");
}

TEST_F(PartnerEndpoint, PlatformWordFollowsTheDevice) {
    // This base ends in a slash and those from Base don't; both must give a single slash before
    // "ads".
    OrvaneAdAdc::SetEndpointBase("https://partner.example/");
    // The fixture's device is a Linux desktop here, and it is sent as android.
    EXPECT_EQ(OrvaneAdAdc::AdsUrl("b", "c"), "https://partner.example/ads/?p=android&b=b&f=json&c=c");
    device->platform = engine::RuntimePlatform::IPhone;
    EXPECT_EQ(OrvaneAdAdc::AdsUrl("b", "c"), "https://partner.example/ads/?p=ios&b=b&f=json&c=c");
}

TEST_F(PartnerEndpoint, NoOrABadEndpointFailsWithoutARequest) {
    for (const std::string base : {"", "ftp://partner.example", "partner.example"}) {
        SCOPED_TRACE(base);
        OrvaneAdAdc::SetEndpointBase(base);
        std::optional<std::string> failure;
        // The failure is checked without pumping a frame, so the callback has to run inside this
        // call. The success callback is left empty because it must not be reached.
        OrvaneAdAdc::FetchOrvaneAdcInfo("b", "c", {}, [&](const std::string& message) { failure = message; });
        EXPECT_EQ(failure, std::optional<std::string>("no partner endpoint set"));
        EXPECT_EQ(engine::Http::Main().InFlight(), 0u);
    }
}

TEST_F(PartnerEndpoint, PicturesArriveForTheirTileUnlessItIsGone) {
    // Width and height differ, so a swap of the two would show in "3x2". The picture is saved and
    // read back to give the endpoint real PNG bytes, before the first request as the handler
    // needs.
    const engine::Texture red(3, 2, engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(red.Save(folder / "red.png"));
    std::ifstream file(folder / "red.png", std::ios::binary);
    picture.assign(std::istreambuf_iterator<char>(file), {});

    engine::GameObject* tile = engine::GameObject::Create("Tile");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    std::vector<std::string> results;
    const auto fetch = [&](engine::GameObject* parent, const std::string& name) {
        OrvaneAdAdc::HTTPFetchTexture(
            parent, Base("picture/" + name),
            [&results, name](engine::GameObject* got, std::unique_ptr<engine::Texture> texture) {
                results.push_back(
                    fmt::format("{} {} {}x{}", name, got->name(), texture->width(), texture->height()));
            },
            [&results, name](const std::string& message) { results.push_back(name + " " + message); });
    };
    fetch(tile, "good");
    fetch(tile, "bad");
    fetch(gone, "good");
    // Destroyed while its request is still under way. Neither callback may report for it, so three
    // fetches leave two results.
    engine::GameObject::Destroy(gone);
    PumpUntilQuiet();
    // Replies can arrive in either order, so the results are sorted before the comparison.
    std::ranges::sort(results);
    EXPECT_EQ(results, (std::vector<std::string>{"bad not a valid image", "good Tile 3x2"}));
}

TEST_F(PartnerEndpoint, StartUpAppliesTheReply) {
    OrvaneAdAdc::SetEndpointBase(Base("good"));
    GameAdManager::Instance()->Init();
    PumpUntilQuiet();
    // The reply carries both numbers as strings, "5" and "90", and they come out as integers. The
    // 60 below is only the fallback for a missing key, so 90 shows that the interval was stored.
    EXPECT_EQ(GameAdManager::InstCounter(), 5);
    EXPECT_EQ(XPrefs::GetInt("inst_interval", 60), 90);
    EXPECT_EQ(LastTarget(), fmt::format("/good/ads/?p=android&b={}&f=json&c=orvane",
                                        OrvaneAdAdc::PercentEncode(GameConsts::BUNDLE_ID())));
}

}  // namespace
