#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "framework/tracker/RecordingTrackerSdk.h"
#include "scenes/TansakuStageParts.h"
#include "scenes/tansaku/TansakuResultPart.h"
#include "services/AdMobManager.h"
#include "stage/Ad_Manager.h"
#include "stage/Result_Manager.h"

namespace {

using com::quenby::loomcraft::GameAdManager;
using com::quenby::loomcraft::RecordingTrackerSdk;
using com::quenby::loomcraft::TrackerSdk;
using engine::GameObject;
using My_Date_Constants::Stage_Date;

// Stands in for the stage controller, the input lock and the player.
class StageRecorder : public engine::Component {
  public:
    static void Methods(engine::MethodTable<StageRecorder>& table) {
        table.Bind("Ad_Nawa_Get", &StageRecorder::Ad_Nawa_Get);
    }
    explicit StageRecorder(std::vector<std::string>& heard) : heard_(heard) {}
    void Ad_Nawa_Get() { heard_.push_back("rope"); }

  private:
    std::vector<std::string>& heard_;
};

// The desktop game's ads on the exploration stage: the facade kept from the boot, the seller and
// the result screen of the stage, and the placeholder ads.
class StageAdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto tracker = std::make_unique<RecordingTrackerSdk>();
        trackerSdk = tracker.get();
        TrackerSdk::Use(std::move(tracker));
        engine::testing::HeadlessOptions options;
        options.scene = "Tansaku";
        options.registerScenes = [this] {
            engine::SceneManager::RegisterScene("Tansaku", [this](engine::Scene&) { Build(); });
            engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {});
        };
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->Step();
    }
    void TearDown() override {
        game.reset();
        TrackerSdk::Use(nullptr);
    }

    void Build() {
        SaveData::Instance().My_Language = 1;
        GameObject* facade = GameObject::Create("AdMobManager");
        facade->SetTag(std::string(AdMobManager::kTag));
        facade->AddComponent<AdMobManager>();
        GameAdManager::Instance()->Init();

        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().localPosition = {0.0f, 0.0f, -10.0f};
        eye->AddComponent<engine::Camera>()->orthographicSize = 5.68f;
        GameObject* root = GameObject::Create("Stage_UI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        GameObject* player = GameObject::Create("Player", GameObject::Create("Field"));
        player->transform().localPosition = {1.0f, 2.0f, 0.0f};
        player->AddComponent<StageRecorder>(heard);
        auto* box = scenes::BuildStageMessageBox(root);
        auto* notice = scenes::BuildAdNotice(root);
        seller = scenes::BuildSeller(root, player, box, notice);
        seller->_player_Manager = player;
        seller->_key_Manager = player;
        seller->_stage_Mangaer = player;
        result = scenes::BuildResultScreen(
            root, scenes::BuildZooSprites(GameObject::Create("Zoo_Sprite_Manager")), notice);
    }

    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        for (const auto& call : trackerSdk->calls) {
            if (call.find("Ad_Analytics") != std::string::npos) events.push_back(call);
        }
        return events;
    }
    static bool AdOnScreen() {
        const GameObject* overlay =
            GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kOverlayName);
        return overlay && overlay->activeInHierarchy();
    }
    std::string SceneName() const { return engine::SceneManager::GetActiveScene().name(); }

    RecordingTrackerSdk* trackerSdk = nullptr;
    std::vector<std::string> heard;
    Ad_Manager* seller = nullptr;
    Result_Manager* result = nullptr;
    std::unique_ptr<engine::testing::HeadlessGame> game;
};

TEST_F(StageAdsTest, RopeSellersOfferPlaysThePlaceholderVideoAndGrantsTheRope) {
    engine::AudioListener::SetVolume(0.8f);
    seller->Syoki_Set(Ad_Manager::kRope);
    game->StepSeconds(2.7f);                   // the seller walks up and makes the offer
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_TRUE(AdOnScreen());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(heard.empty());

    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(heard, std::vector<std::string>{"rope"});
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
    game->StepSeconds(61.0f);
    Stage_Date::Result_Cnt = GameAdManager::InstCounter();
    result->Btn_Exit();
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(Stage_Date::Result_Cnt, 0);
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(SceneName(), "Tansaku");  // the next exit goes back to the zoo
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"OnEvent(Ad_Analytics, {\"ad_inst_show_success\":1})"});
}

}  // namespace
