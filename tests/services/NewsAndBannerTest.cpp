/*
 * Boots the whole game into the zoo against a web server on the loopback and checks what the news
 * panel and the banner make of the replies. A test puts its replies under the paths first,
 * launches on a crafted save, lets the requests settle, and then reads the result from the scene,
 * the save record and the server's list of paths asked for. A test that launches several times
 * drops the game and resets the process in between, while the server and its list of paths carry
 * on through the whole test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/Kihon.h"
#include "services/Ad_Jisya_Manager.h"
#include "services/Osirase_Manager.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/ServicesZooFixture.h"

namespace {

using servicestest::LoopbackServer;
using servicestest::ServicesZooTest;

constexpr const char* kNews = "/ad_jisya/48/news.csv";
constexpr const char* kBanners = "/ad_jisya/48/url_text.csv";

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + ",x\r\n";
    return text;
}

// The standard edition's zoo, in Chinese (the only language of the news), against a content server on
// the loopback.
class NewsAndBannerTest : public ServicesZooTest {
  protected:
    // The base must be set before a launch, because the zoo asks for its news by itself once it
    // has booted. Ad_jisya_chk is static and is left true by a banner that was shown, so it is
    // cleared here.
    void SetUp() override {
        ServicesZooTest::SetUp();
        DeveloperContentServer::partnerEdition = false;
        DeveloperContentServer::SetBase(server.Base());
        My_Date_Constants::Kihon::Ad_jisya_chk = false;
    }
    // Language 0 replaces the fixture's default of 1, since the news exists for language 0 only.
    // Settling before the return means that the reply has reached the panel when the test reads
    // it.
    void LaunchNews(const std::function<void(SaveData&)>& craft = {}) {
        Launch(craft, 0);
        LoopbackServer::Settle(*game);
    }
    // The server keeps its replies over the restart, so the second run receives the same news id
    // as the first.
    void Again() {
        Restart();
        LoopbackServer::Settle(*game);
    }
    int AskedFor(const std::string& path) const {
        int count = 0;
        for (const std::string& asked : server.Asked())
            count += asked == path ? 1 : 0;
        return count;
    }
    // The panel's text, also while the panel is closed.
    static std::string NewsText() {
        // A missing manager gives the same empty string as an empty panel, so a test that needs
        // the manager to be absent has to look for it directly.
        const auto* news = engine::GameObject::FindObjectOfType<Osirase_Manager>();
        return news && news->_text ? news->_text->text : "";
    }
    Ad_Jisya_Manager* Banner() const { return engine::GameObject::FindObjectOfType<Ad_Jisya_Manager>(); }
    // The banner download that the zoo keeps ready, run by hand.
    void DownloadBanner() {
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_NE(Banner(), nullptr);
        Banner()->ad_set();
        Banner()->Banner_DL();
        LoopbackServer::Settle(*game);
    }

    // Constructed before SetUp asks for its port and destroyed after TearDown, so it can answer
    // for as long as the fixture is in use.
    LoopbackServer server;
};

TEST_F(NewsAndBannerTest, ANewNewsIdOpensThePanelOnceAfterTheTutorial) {
    // The first cell of the first line is the news id. Of the later lines only the first cell is
    // shown, so "Spring sale,50%" appears as "Spring sale".
    server.Put(kNews, {"n-7,\nThe zoo opens a new area!\nSpring sale,50%\n"});
    LaunchNews();
    EXPECT_TRUE(Shown("Osirase"));
    EXPECT_EQ(NewsText(), "The zoo opens a new area!\nSpring sale\n");
    EXPECT_EQ(SaveData::Instance().Osirase, "n-7");
    Tap("Btn_Osirase_Exit");
    EXPECT_FALSE(Shown("Osirase"));

    Again();
    EXPECT_EQ(SaveData::Instance().Osirase, "n-7") << "the id was saved with the record";
    EXPECT_FALSE(Shown("Osirase")) << "an id already shown";
    Tap("Btn_Osirase");
    EXPECT_TRUE(Shown("Osirase")) << "the button opens it at any time";
    EXPECT_EQ(NewsText(), "The zoo opens a new area!\nSpring sale\n");
}

TEST_F(NewsAndBannerTest, BeforeTheTutorialEndsTheNewsNeverOpensByItself) {
    server.Put(kNews, {"n-8\nhello\n"});
    // 22 is one short of the fixture's 23, which is past the tutorial. The text is loaded all the
    // same, but the id stays unsaved, so this news still counts as not shown.
    LaunchNews([](SaveData& save) { save.Tyuto_Cnt = 22; });
    EXPECT_FALSE(Shown("Osirase"));
    EXPECT_EQ(SaveData::Instance().Osirase, "");
    EXPECT_EQ(NewsText(), "hello\n");
}

TEST_F(NewsAndBannerTest, ListsTooLongOrTooLargeOrFailedShowNothing) {
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
        const char* log;
    };
    // An empty log entry means that no message is checked. The huge reply is 200 * 1024 = 204800
    // characters in a single line, so the limit of 100 lines alone would let it through.
    const Case cases[] = {
        {"101 lines", {Lines(101)}, "URLがない"},
        {"a huge reply", {std::string(200 * 1024, 'x')}, ""},
        {"a server error", {"n-9\nhello\n", "text/plain", 500}, "HTTP 500"},
    };
    for (const Case& c : cases) {
        server.Put(kNews, c.reply);
        LaunchNews();
        EXPECT_FALSE(Shown("Osirase")) << c.what;
        EXPECT_EQ(NewsText(), "") << c.what;
        EXPECT_EQ(SaveData::Instance().Osirase, "") << c.what;
        if (*c.log) {
            EXPECT_TRUE(game->LogContains(c.log)) << c.what;
        }
        // The game goes before the process state is reset, so that the next case starts from a
        // newly written save with an empty Osirase.
        game.reset();
        ResetProcess();
    }
    server.Put(kNews, {Lines(100)});
    LaunchNews();
    EXPECT_TRUE(Shown("Osirase")) << "100 lines are still a list";
}

TEST_F(NewsAndBannerTest, ANewsLineIsShownAsPlainText) {
    // The line holds no comma, so all of it is one cell, and it must reach the panel letter for
    // letter with its tags showing.
    const std::string hostile = "<color=red><size=400>FREE COINS</size></color> <b>javascript:alert(1)</b>";
    server.Put(kNews, {"n-10\n" + hostile + "\n"});
    LaunchNews();
    EXPECT_EQ(NewsText(), hostile + "\n");
    EXPECT_TRUE(game->openedLinks().empty());
}

TEST_F(NewsAndBannerTest, NewsIsOnlyForChineseAndNeedsOurServer) {
    server.Put(kNews, {"n-11\nhello\n"});
    Launch({}, 1);
    LoopbackServer::Settle(*game);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Osirase_Manager>(), nullptr);
    EXPECT_FALSE(Shown("Btn_Osirase"));
    game.reset();
    ResetProcess();

    // The other half of the condition: the right language now, but no base address.
    DeveloperContentServer::SetBase("");
    LaunchNews();
    EXPECT_FALSE(Shown("Btn_Osirase"));
    // The list covers both launches, so this also proves that the launch in language 1 asked for
    // nothing.
    EXPECT_TRUE(server.Asked().empty()) << "no server, no request";
}

TEST_F(NewsAndBannerTest, ThePartnerEditionRemovesBothAndAsksNothing) {
    DeveloperContentServer::partnerEdition = true;
    server.Put(kNews, {"n-12\nhello\n"});
    // With this same save the standard edition does create a banner, so its absence here comes
    // from the edition.
    LaunchNews([](SaveData& save) { save.Ad_Jisya = true; });
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Osirase_Manager>(), nullptr);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(Shown("Btn_Osirase"));
    EXPECT_FALSE(Shown("Osirase"));
    EXPECT_FALSE(Shown("Ad_Jisya"));
    EXPECT_TRUE(server.Asked().empty());
}

TEST_F(NewsAndBannerTest, TheBannerCountsZooStartsAndStaysHidden) {
    LaunchNews([](SaveData& save) {
        save.Ad_Jisya = true;
        save.Ad_Jisya_Cnt = 3;
    });
    // The 3 in the save plus this one zoo start.
    EXPECT_EQ(SaveData::Instance().Ad_Jisya_Cnt, 4);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Shown("Ad_Jisya"));
    EXPECT_EQ(AskedFor(kBanners), 0) << "nothing in the game starts the download";
    game.reset();
    ResetProcess();

    LaunchNews([](SaveData& save) { save.Tyuto_Cnt = 22; });
    EXPECT_EQ(Banner(), nullptr) << "not before the tutorial is done";
}

TEST_F(NewsAndBannerTest, TheBannerShowsOneGamesPictureAndOpensItsStoreLink) {
    // A row holds a name and a link, and its picture is numbered by row. With a single row only
    // banner_0.png can be picked.
    server.Put(kBanners, {"Frozen Farm,https://example.com/farm\n"});
    server.Put("/ad_jisya/48/banner_0.png", {LoopbackServer::Png(400, 200), "image/png"});
    LaunchNews([](SaveData& save) { save.Ad_Jisya = true; });
    DownloadBanner();
    EXPECT_TRUE(Shown("Ad_Jisya"));
    EXPECT_TRUE(Shown("Ad_Jisya_Image"));
    EXPECT_TRUE(My_Date_Constants::Kihon::Ad_jisya_chk);
    Tap("Ad_Jisya_Image");
    EXPECT_EQ(game->openedLinks(), std::vector<std::string>{"https://example.com/farm"});
    Tap("Btn_Ad_Jisya_Exit");
    EXPECT_FALSE(Shown("Ad_Jisya"));
}

TEST_F(NewsAndBannerTest, AHostileBannerListOrPictureShowsNothing) {
    struct Case {
        const char* what;
        std::string list;
        LoopbackServer::Reply picture;
    };
    // Each case spoils one side: the first three and the last have a bad list with a good picture,
    // the others a good link with a bad picture. The 20000 x 20000 header sits on a 2 x 2 PNG; at
    // four bytes a pixel it would call for 1.6 billion bytes.
    const Case cases[] = {
        {"a link of another scheme",
         "Game,javascript:alert(1)\n",
         {LoopbackServer::Png(40, 20), "image/png"}},
        {"a file link", "Game,file:///etc/passwd\n", {LoopbackServer::Png(40, 20), "image/png"}},
        {"no link column", "Game\n", {LoopbackServer::Png(40, 20), "image/png"}},
        {"a picture declaring 20000 x 20000",
         "Game,https://example.com/g\n",
         {LoopbackServer::PngClaiming(20000, 20000), "image/png"}},
        {"not a picture", "Game,https://example.com/g\n", {"GIF89a not a png", "image/png"}},
        {"no picture", "Game,https://example.com/g\n", {"", "image/png", 404}},
        {"101 lines", Lines(101), {LoopbackServer::Png(40, 20), "image/png"}},
    };
    for (const Case& c : cases) {
        server.Put(kBanners, {c.list});
        server.Put("/ad_jisya/48/banner_0.png", c.picture);
        LaunchNews([](SaveData& save) { save.Ad_Jisya = true; });
        DownloadBanner();
        EXPECT_FALSE(Shown("Ad_Jisya_Image")) << c.what;
        EXPECT_FALSE(My_Date_Constants::Kihon::Ad_jisya_chk) << c.what;
        // The button is tried by hand only when no address was kept, and then it must open
        // nothing. Behind a bad picture the good link may still be there, so the check is skipped.
        if (Banner()->_ad_url.empty()) {
            Banner()->Bnt_DL();
            EXPECT_TRUE(game->openedLinks().empty()) << c.what;
        }
        game.reset();
        ResetProcess();
    }
}

}  // namespace
