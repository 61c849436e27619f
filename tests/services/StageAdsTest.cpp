/*
 * Drives the stage's ads from the player's side: the seller's offer and the result screen's exit
 * go through the ad facade to the placeholder ads, and the tests read what comes back from the
 * overlay objects, the volume, the scene name and the recorded tracker calls. The fixture installs
 * the recorder before the scene starts, so that events from the start-up are caught as well. Build
 * then brings up the facade before the stage that relies on it, and the stage's callbacks write to
 * `heard`, which shows what the player was granted and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "framework/tracker/RecordingTrackerSdk.h"
#include "services/AdMobManager.h"
#include "stage/Ad_Manager.h"
#include "stage/Result_Manager.h"
#include "tests/common/StageEndingsScene.h"

namespace {

using com::quenby::loomcraft::GameAdManager;
using com::quenby::loomcraft::RecordingTrackerSdk;
using com::quenby::loomcraft::TrackerSdk;
using engine::GameObject;
using My_Date_Constants::Stage_Date;

// The desktop game's ads on the exploration stage: the facade kept from the boot, the seller and
// the result screen of the stage, and the placeholder ads.
class StageAdsTest : public ::testing::Test {
  protected:
    // The raw pointer is taken before the recorder moves into TrackerSdk, which owns it from then
    // on. "Zoo" is registered as an empty scene, so that leaving the stage has somewhere to go.
    void SetUp() override {
        auto tracker = std::make_unique<RecordingTrackerSdk>();
        trackerSdk = tracker.get();
        TrackerSdk::Use(std::move(tracker));
        game = testcommon::StartScene(
            "Tansaku", [this] { Build(); },
            [] { engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {}); });
    }
    // The game goes before the recorder, so nothing in the scene outlives the tracker it may still
    // call. `trackerSdk` must not be read after this.
    void TearDown() override {
        game.reset();
        TrackerSdk::Use(nullptr);
    }

    // Runs while the scene loads. `seller` and `result` are null until then and belong to the
    // scene afterwards.
    void Build() {
        GameObject* facade = GameObject::Create("AdMobManager");
        facade->SetTag(std::string(AdMobManager::kTag));
        facade->AddComponent<AdMobManager>();
        GameAdManager::Instance()->Init();
        stage.Build();
        seller = stage.endings.seller;
        result = stage.endings.result;
    }

    // Keeps the order of the calls and drops the other tracker traffic, so a test can compare the
    // whole list and thereby rule out a second ad event.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        for (const auto& call : trackerSdk->calls) {
            if (call.find("Ad_Analytics") != std::string::npos) events.push_back(call);
        }
        return events;
    }
    // A missing overlay counts as no ad, so this may be asked before the first one has been shown.
    static bool AdOnScreen() {
        const GameObject* overlay =
            GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kOverlayName);
        return overlay && overlay->activeInHierarchy();
    }
    std::string SceneName() const { return engine::SceneManager::GetActiveScene().name(); }

    RecordingTrackerSdk* trackerSdk = nullptr;
    testcommon::StageEndingsScene stage;
    // Refers to the stage's own list, so `stage` has to be declared above it.
    std::vector<std::string>& heard = stage.heard;
    Ad_Manager* seller = nullptr;
    Result_Manager* result = nullptr;
    std::unique_ptr<engine::testing::HeadlessGame> game;
};

TEST_F(StageAdsTest, RopeSellersOfferPlaysThePlaceholderVideoAndGrantsTheRope) {
    // A volume other than 1, so that the check at the end tells a restored volume from one simply
    // set to full.
    engine::AudioListener::SetVolume(0.8f);
    seller->Syoki_Set(Ad_Manager::kRope);
    game->StepSeconds(2.7f);                   // the seller walks up and makes the offer
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_TRUE(AdOnScreen());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"lock"}) << "the stage waits; nothing granted yet";

    // Outlasts the placeholder video; the grant arrives with its end, not with the click.
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(heard, (std::vector<std::string>{"lock", "rope"}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"OnEvent(Ad_Analytics, {\"ad_video_show_success\":1})"});
}

TEST_F(StageAdsTest, ResultExitBeforeTheIntervalIsCountedAndGoesToTheZooWithItsBanner) {
    SaveData::Instance().Stage_Open = 1;
    result->Syoki_Set({}, {});
    game->StepSeconds(1.0f);

    // Enough exits counted, but not yet a minute since the launch: counted, and off to the zoo,
    // where the banner comes up.
    Stage_Date::Result_Cnt = GameAdManager::InstCounter();
    result->Btn_Exit();
    EXPECT_FALSE(AdOnScreen());
    // Counting goes on past the limit instead of starting over, so the exit stays due once the
    // interval has passed.
    EXPECT_EQ(Stage_Date::Result_Cnt, GameAdManager::InstCounter() + 1);
    game->StepSeconds(1.5f);
    EXPECT_EQ(SceneName(), "Zoo");
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"OnEvent(Ad_Analytics, {\"ad_banner_show_success\":1})"});
    const GameObject* banner =
        GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kBannerName);
    EXPECT_TRUE(banner && banner->activeInHierarchy());
}

TEST_F(StageAdsTest, ResultExitAfterTheCountedExitsAndTheIntervalShowsTheInterstitial) {
    SaveData::Instance().Stage_Open = 1;
    result->Syoki_Set({}, {});
    // One second past the minute that the test above stays under; with the count at its limit as
    // well, both conditions hold.
    game->StepSeconds(61.0f);
    Stage_Date::Result_Cnt = GameAdManager::InstCounter();
    result->Btn_Exit();
    EXPECT_TRUE(AdOnScreen());
    // Showing the ad starts the count again from 0, where the exit refused for time left it one
    // higher.
    EXPECT_EQ(Stage_Date::Result_Cnt, 0);
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(SceneName(), "Tansaku");  // the next exit goes back to the zoo
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"OnEvent(Ad_Analytics, {\"ad_inst_show_success\":1})"});
}

}  // namespace
