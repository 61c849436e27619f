/*
 * Asks for ads through GameAdManager on the desktop, where a stub plays them, and checks what is
 * on screen and when the callbacks run. A request puts up an overlay; running frames brings the ad
 * to its end, when its callback writes to `results` and the overlay goes or serves the next ad.
 * The overlay and the banner are looked up by the stub's own object names, and AdEvents gives the
 * events reported on the way.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LoomcraftAdMgr.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "tests/framework/ads/AdsTestBase.h"

using namespace com::quenby::loomcraft;
using plugin::LoomcraftAdPCStub;

namespace {

// About a second of frames, short of it and past it.
constexpr int kFramesShortOfTheAd = 55;
// Added to the frames above: after 55 the ad must still be up and after 65 it must be over, so its
// end may fall anywhere in the ten frames between.
constexpr int kFramesPastTheAd = 10;

class PCStubTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        GameAdManager::Instance()->Init();
    }
    // An object that does not exist counts as not showing, and so does one hidden by an inactive
    // parent, so the negative checks hold whether the stub destroys its objects or only hides
    // them.
    static bool Showing(std::string_view name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    static bool OverlayShown() { return Showing(LoomcraftAdPCStub::kOverlayName); }

    std::vector<std::string> results;
};

TEST_F(PCStubTest, DesktopGetsTheStubForEveryKind) {
    EXPECT_NE(dynamic_cast<LoomcraftAdPCStub*>(LoomcraftAdMgr::Instance()->GetBannerPlugin()), nullptr);
    // These compare pointers, not types: a single component has to serve all three kinds.
    EXPECT_EQ(LoomcraftAdMgr::Instance()->GetBannerPlugin(), LoomcraftAdMgr::Instance()->GetRewardPlugin());
    EXPECT_EQ(LoomcraftAdMgr::Instance()->GetInstPlugin(), LoomcraftAdMgr::Instance()->GetRewardPlugin());
    EXPECT_TRUE(LoggedLine("[LoomcraftAdPCStub::Init] Init LoomcraftAdPCStub"));
}

TEST_F(PCStubTest, VideoIsAnAdPlaceholderForAboutASecondThenWatched) {
    GameAdManager::Instance()->ShowVideo([this] { results.push_back("watched"); },
                                         [this] { results.push_back("failed"); });
    EXPECT_TRUE(OverlayShown());
    const auto* label =
        engine::GameObject::Find(LoomcraftAdPCStub::kOverlayName)->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Ad");

    Frames(kFramesShortOfTheAd);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(OverlayShown());
    Frames(kFramesPastTheAd);
    EXPECT_EQ(results, std::vector<std::string>{"watched"});
    EXPECT_FALSE(OverlayShown());
    // Far longer than one ad, to show that the callback does not run a second time.
    Frames(120);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"ad_video_show_success"});
}

TEST_F(PCStubTest, AdsAskedMeanwhileFollowEachOtherAndEachEndsOnce) {
    GameAdManager::Instance()->ShowVideo([this] { results.push_back("video"); }, {});
    GameAdManager::Instance()->ShowInterstitial([this] { results.push_back("interstitial"); });
    // Both ads were asked for before any frame ran. After 65 frames the video has ended and the
    // overlay is up for the interstitial; after 130 that one has ended too.
    Frames(kFramesShortOfTheAd + kFramesPastTheAd);
    EXPECT_EQ(results, std::vector<std::string>{"video"});
    EXPECT_TRUE(OverlayShown());
    Frames(kFramesShortOfTheAd + kFramesPastTheAd);
    EXPECT_EQ(results, (std::vector<std::string>{"video", "interstitial"}));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_video_show_success", "ad_inst_show_success"}));
}

TEST_F(PCStubTest, AdEndsWhileTheGameIsFrozen) {
    // Scaled time stands still at 0, so an ad timed by it would not end and the game would wait
    // for its callback for ever.
    engine::Time::SetTimeScale(0.0f);
    GameAdManager::Instance()->ShowInterstitial([this] { results.push_back("closed"); });
    Frames(kFramesShortOfTheAd + kFramesPastTheAd);
    EXPECT_EQ(results, std::vector<std::string>{"closed"});
}

TEST_F(PCStubTest, BannerIsAStripAlongTheBottom) {
    GameAdManager::Instance()->ShowBanner();
    Frames(1);
    ASSERT_TRUE(Showing(LoomcraftAdPCStub::kBannerName));
    const auto* strip = engine::GameObject::Find(LoomcraftAdPCStub::kBannerName)
                            ->GetChild(0)
                            ->GetComponent<engine::RectTransform>();
    // Canvas coordinates start at the bottom left corner and y grows upwards, so x 0, y 0 and the
    // full width of 640 describe a strip along the bottom edge.
    const engine::Rect area = strip->canvasRect();
    EXPECT_FLOAT_EQ(area.x, 0.0f);
    EXPECT_FLOAT_EQ(area.y, 0.0f);
    EXPECT_FLOAT_EQ(area.width, 640.0f);
    EXPECT_GT(area.height, 0.0f);
    EXPECT_LT(area.height, 200.0f);

    GameAdManager::Instance()->RemoveBanner();
    EXPECT_FALSE(Showing(LoomcraftAdPCStub::kBannerName));
    GameAdManager::Instance()->ShowBanner();
    // The banner comes back in the same frame in which it was removed, and each showing reports
    // its own event.
    EXPECT_TRUE(Showing(LoomcraftAdPCStub::kBannerName));
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_banner_show_success", "ad_banner_show_success"}));
}

TEST_F(PCStubTest, BannerMovesToTheTopWhenItsLayoutSaysSo) {
    GameAdManager::Instance()->ShowBanner();
    // The layout changes after the banner is already up, so it has to move the strip on screen and
    // not just set the place of the next one.
    LoomcraftAdMgr::Instance()->GetBannerPlugin()->SetBannerLayout(LoomcraftAdBannerGravity::TOP, 320, 50);
    Frames(1);
    ASSERT_TRUE(Showing(LoomcraftAdPCStub::kBannerName));
    const auto* strip = engine::GameObject::Find(LoomcraftAdPCStub::kBannerName)
                            ->GetChild(0)
                            ->GetComponent<engine::RectTransform>();
    const engine::Rect area = strip->canvasRect();
    // The top edge is y plus height, and 1136 is the canvas height: a strip 100 high would have to
    // start at 1036.
    EXPECT_FLOAT_EQ(area.y + area.height, 1136.0f);
}

}  // namespace
