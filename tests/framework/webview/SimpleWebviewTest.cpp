/*
 * Runs the webview panel inside a headless game against a loopback server that holds the item list
 * and its pictures. A typical test puts its reply on the server, opens the panel, steps frames
 * until list and pictures are in, then taps or lets time pass and looks at the tiles, the opened
 * links and the number of close callbacks. Replies, bridge and endpoint have to be in place before
 * the panel opens, because opening starts the request. The link filter at the end is tested
 * directly, without a game.
 */
#include "framework/webview/SimpleWebview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/OrvaneRec.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "framework/bridge/GameConsts.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"
#include "framework/webview/GViewButton.h"
#include "scenes/SceneRegistry.h"
#include "tests/services/LoopbackServer.h"

using com::quenby::loomcraft::webview::GViewButton;
using com::quenby::loomcraft::webview::SimpleWebview;
using servicestest::LoopbackServer;

namespace {

// The recommender opened against an endpoint on the loopback, on a desktop that has network.
class SimpleWebviewTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::testing::HeadlessOptions options;
        options.registerScenes = scenes::RegisterAllScenes;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        server.Put("/pic/wide.png", {LoopbackServer::Png(400, 300), "image/png"});
        server.Put("/pic/tall.png", {LoopbackServer::Png(100, 200), "image/png"});
    }
    // These setters are static, so their values would carry over into the next test. The game is
    // dropped here, while `server` and the `closed` counter that the close callback writes to
    // still exist.
    void TearDown() override {
        engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        LCCoreUtils::UseBridge(nullptr);
        com::quenby::loomcraft::OrvaneAdAdc::SetEndpointBase("");
        game.reset();
    }

    // Both arguments go into the JSON unescaped, so they must hold no quote or backslash. The
    // picture is a path on the loopback server, and its base is put in front.
    std::string Item(const std::string& link, const std::string& picture) const {
        return R"({"Link":")" + link + R"(","Image":")" + server.Base() + picture + R"("})";
    }
    // Takes entries already joined by commas; an empty string gives the valid but empty list
    // {"Items":[]}.
    void Reply(const std::string& items) {
        server.Put("/ads/", {R"({"Items":[)" + items + "]}", "application/json"});
    }

    void Open(const std::string& path = "/ads/?p=android&b=com.example&f=json&v=2&c=orvane") {
        SimpleWebview::ShowWebviewInformation(server.Base() + path, [this] { ++closed; });
    }
    // Searches anew on every call, so a panel that has closed reads as null instead of a stale
    // pointer.
    static SimpleWebview* Panel() { return engine::GameObject::FindObjectOfType<SimpleWebview>(); }
    // Frames until the list has arrived (the panel knows its address then) and every picture is in.
    void Arrive() {
        // The reply needs real time as well as game frames, hence the sleep. The loop gives up
        // after 3000 frames, and also stops when the panel is gone, which the assertion below then
        // reports.
        for (int frame = 0; frame < 3000 && Panel() && Panel()->Url.empty(); ++frame) {
            game->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(Panel(), nullptr);
        LoopbackServer::Settle(*game);
    }
    // Direct children in list order, hidden tiles included, so an index matches the entry's place
    // in the reply. The panel must be open.
    std::vector<engine::GameObject*> Tiles() const {
        std::vector<engine::GameObject*> tiles;
        engine::GameObject* contents = Panel()->ItemContents.get();
        for (int i = 0; i < contents->childCount(); ++i)
            tiles.push_back(contents->GetChild(i));
        return tiles;
    }

    // A player's tap on the middle of that game's tile (a link's slashes keep it from a lookup by name).
    void TapTile(const std::string& link) {
        // The tap goes through the game's pointer rather than to the tile's handler, so the tile
        // must really be reachable at its centre. With duplicate links the first tile is taken.
        for (engine::GameObject* tile : Tiles()) {
            if (tile->name() != "[WebBtn]" + link) continue;
            const engine::Vector2 centre = tile->GetComponent<engine::RectTransform>()->canvasRect().center();
            game->Press(centre);
            game->Release(centre);
            return;
        }
        ADD_FAILURE() << "no tile for " << link;
    }

    LoopbackServer server;
    std::unique_ptr<engine::testing::HeadlessGame> game;
    // A count rather than a flag, so that a second close callback shows up as 2.
    int closed = 0;
};

TEST_F(SimpleWebviewTest, ATilePerGameShowsAsItsPictureArrivesAndThePanelClosesItselfAfterSixSeconds) {
    // Nothing puts missing.png on the server. It stands in the middle to show that a failed
    // picture neither stops nor shifts the tile after it.
    Reply(Item("https://a.example/1", "/pic/wide.png") + "," +
          Item("https://a.example/2", "/pic/missing.png") + "," +
          Item("https://a.example/3", "/pic/tall.png"));
    Open();
    Arrive();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->name(), "[WebBtn]https://a.example/1");
    EXPECT_TRUE(tiles[0]->activeSelf());
    EXPECT_FALSE(tiles[1]->activeSelf()) << "a picture that did not come hides its tile";
    EXPECT_TRUE(tiles[2]->activeSelf());
    // Both tiles are 800 wide with the height in proportion: 800 * 300 / 400 = 600 and 800 * 200 /
    // 100 = 1600.
    EXPECT_EQ(tiles[0]->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(800, 600));
    EXPECT_EQ(tiles[2]->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(800, 1600));

    // Counted from here, the label reads 5 at 0.3 s and 0 at 5.3 s with the panel still open; at
    // 6.3 s the panel is gone.
    game->StepSeconds(0.3f);
    EXPECT_TRUE(Panel()->isClickable);
    EXPECT_EQ(Panel()->CountDownText->text, "5");
    game->StepSeconds(5.0f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->CountDownText->text, "0");
    EXPECT_EQ(closed, 0);
    game->StepSeconds(1.0f);
    EXPECT_EQ(Panel(), nullptr) << "closed 6.2 s after the list came";
    EXPECT_EQ(closed, 1);
    EXPECT_NE(engine::GameObject::Find("LCWebviewInformation"), nullptr) << "the holder stays";
}

TEST_F(SimpleWebviewTest, TheCloseButtonWorksFromAFifthOfASecondAndClosesOnce) {
    Reply(Item("https://a.example/1", "/pic/wide.png"));
    Open();
    // Pressed in the panel's first frame: how long the list then takes to come depends on the machine.
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnCloseButton_Clicked();
    EXPECT_NE(Panel(), nullptr) << "not in the first 0.2 s";
    Arrive();
    game->StepSeconds(0.25f);
    ASSERT_TRUE(game->Click("CloseButton"));
    game->Step();
    EXPECT_EQ(Panel(), nullptr);
    // Longer than the six-second countdown, so a timer that outlived the click would raise the
    // count to 2.
    game->StepSeconds(7.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(SimpleWebviewTest, NoNetworkAFailedRequestAndAnEmptyListCloseAtOnceCallingCloseOnce) {
    struct Case {
        const char* what;
        std::function<void(SimpleWebviewTest&)> arrange;
        std::string path;
    };
    // The cases share one server, and a page stays until another case replaces it. The missing
    // page therefore asks for a path that no case puts.
    const Case cases[] = {
        {"no network",
         [](SimpleWebviewTest&) {
             engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
         },
         "/ads/"},
        {"an empty list", [](SimpleWebviewTest& t) { t.Reply(""); }, "/ads/"},
        {"not json", [](SimpleWebviewTest& t) { t.server.Put("/ads/", {"<html>busy</html>"}); }, "/ads/"},
        {"a missing page", [](SimpleWebviewTest&) {}, "/nothing/"},
        {"a list without a reply",
         [](SimpleWebviewTest& t) {
             // The JSON breaks off after the opening bracket, so it cannot be parsed.
             t.server.Put("/ads/", {"{\"Items\":[", "x"});
         },
         "/ads/"},
    };
    for (const Case& c : cases) {
        closed = 0;
        c.arrange(*this);
        Open(c.path);
        for (int frame = 0; frame < 600 && closed == 0; ++frame) {
            game->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The loop ends as soon as the callback has come; this frame lets the panel's removal
        // finish too.
        game->Step();
        EXPECT_EQ(closed, 1) << c.what;
        EXPECT_EQ(Panel(), nullptr) << c.what;
        game->StepSeconds(7.0f);
        EXPECT_EQ(closed, 1) << c.what;
        // Without this the later cases would close for lack of network and pass without their
        // replies being tested.
        engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
}

TEST_F(SimpleWebviewTest, TheLocalSwitchCanTurnThePanelOff) {
    auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
    bridge->platform = engine::RuntimePlatform::Linux;
    bridge->assets["orvane_game_ad.json"] = R"({"IsShowable":false})";
    LCCoreUtils::UseBridge(std::move(bridge));
    Open();
    // No frame has been stepped, so the callback must come from within the opening call itself,
    // with no holder created and no request started.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::GameObject::Find("LCWebviewInformation"), nullptr);
    EXPECT_EQ(engine::Http::Main().InFlight(), 0u);
}

TEST_F(SimpleWebviewTest, ATileOpensOnlyWebAndStoreLinksAndIgnoresAQuickSecondTap) {
    Reply(Item("HTTPS://A.example/Game", "/pic/wide.png") + "," +
          Item("javascript:alert(1)", "/pic/wide.png"));
    Open();
    Arrive();
    game->StepSeconds(0.3f);
    TapTile("HTTPS://A.example/Game");
    EXPECT_EQ(game->openedLinks(), std::vector<std::string>{"HTTPS://A.example/Game"}) << "unchanged";
    // No game time passes between these two taps, so the second is ignored. The 0.6 s step
    // afterwards clears the half second, and the next tap opens the link again.
    TapTile("HTTPS://A.example/Game");
    EXPECT_EQ(game->openedLinks().size(), 1u) << "within half a second";
    game->StepSeconds(0.6f);
    TapTile("HTTPS://A.example/Game");
    EXPECT_EQ(game->openedLinks().size(), 2u);
    TapTile("javascript:alert(1)");
    EXPECT_EQ(game->openedLinks().size(), 2u);
}

TEST_F(SimpleWebviewTest, APictureWithoutWidthHidesItsTile) {
    Reply(Item("https://a.example/1", "/pic/wide.png"));
    Open();
    Arrive();
    GViewButton* tile = Tiles().front()->GetComponent<GViewButton>();
    // A width of 0 gives no ratio to scale the height by. The tile was showing a good picture
    // before, so its hiding comes from this call, and the refused link must not replace the old
    // one.
    EXPECT_FALSE(tile->SetWebData(std::make_shared<engine::Texture>(0, 10), "https://a.example/x"));
    EXPECT_FALSE(tile->gameObject()->activeSelf());
    EXPECT_EQ(tile->pUrl, "https://a.example/1");
}

TEST_F(SimpleWebviewTest, TheBootstrapOpensTheRecommenderForThisAppItsChannelAndTheDevicePlatform) {
    auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
    bridge->platform = engine::RuntimePlatform::IPhone;
    LCCoreUtils::UseBridge(std::move(bridge));
    com::quenby::loomcraft::OrvaneAdAdc::SetEndpointBase(server.Base());
    Reply(Item("https://a.example/1", "/pic/wide.png"));
    OrvaneRec::ShowOrvaneAd();
    Arrive();
    // IPhone from the bridge becomes p=ios, and the base set above leads the address, so both must
    // be set before the call.
    EXPECT_EQ(Panel()->Url,
              server.Base() + "/ads/?p=ios&b=" + GameConsts::BUNDLE_ID() + "&f=json&v=2&c=orvane");
    EXPECT_EQ(Tiles().size(), 1u);
    game->StepSeconds(0.3f);
    ASSERT_TRUE(game->Click("CloseButton"));
    game->Step();
    EXPECT_EQ(Panel(), nullptr) << "closing needs nobody to be told";
}

TEST(GViewButtonLinks, OnlyWebAndStoreSchemesWhateverTheirCase) {
    for (const char* link : {"http://a", "https://a", "market://details?id=x", "itms-apps://a", "itms://a",
                             "weixin://a", "HtTpS://A", "MARKET://x"})
        EXPECT_TRUE(GViewButton::IsAllowedLink(link)) << link;
    for (const char* link : {"", "javascript:alert(1)", "file:///etc/passwd", "intent://x", "https:/a",
                             " https://a", "data:text/html,x"})
        EXPECT_FALSE(GViewButton::IsAllowedLink(link)) << link;
}

}  // namespace
