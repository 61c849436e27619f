/*
 * Follows an ad request from a screen through the AdMobManager facade and the ad framework, and
 * the answer back as messages sent to the object that asked. A video mutes the listener while it
 * plays; its end sends Ad_Move_ReStart, gives the volume back, and then sends Ad_Move_End as the
 * grant. The tests run with ads removed, with the desktop placeholder, which needs frames to
 * finish, and with a recorded Android SDK whose callbacks are sent by hand.
 */
#include "services/AdMobManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "framework/prefs/XPrefs.h"
#include "tests/framework/ads/AdsTestBase.h"

using com::quenby::loomcraft::GameAdManager;
using com::quenby::loomcraft::XPrefs;

namespace {

// Frames that cover one desktop placeholder ad.
constexpr int kOneAd = 70;

// A screen that asked for an ad: notes each answer with the listener volume it found.
class AskingScreen : public engine::Component {
  public:
    // Messages are delivered by name through this table, so the strings must match what the facade
    // sends exactly.
    static void Methods(engine::MethodTable<AskingScreen>& table) {
        table.Bind("Ad_Move_ReStart", &AskingScreen::ReStart);
        table.Bind("Ad_Move_End", &AskingScreen::End);
        table.Bind("Ad_Interstitial_End", &AskingScreen::InterstitialEnd);
    }
    void ReStart() { Note("Ad_Move_ReStart"); }
    void End() { Note("Ad_Move_End"); }
    void InterstitialEnd() { Note("Ad_Interstitial_End"); }
    // Both lists grow together: volumes[i] is the volume heard when answers[i] came in. This is
    // how a test tells whether the sound returned before or after a message.
    void Note(const std::string& message) {
        answers.push_back(message);
        volumes.push_back(engine::AudioListener::volume());
    }

    std::vector<std::string> answers;
    std::vector<float> volumes;
};

class AdMobManagerTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // A value other than 0 or 1, so that restoring the player's volume cannot be confused with
        // resetting it to full.
        engine::AudioListener::SetVolume(0.7f);
    }
    // Called by each test rather than by SetUp, because the removal setting and the Android bridge
    // have to be in place before Init runs.
    void StartAds() {
        GameAdManager::Instance()->Init();
        engine::GameObject* holder = engine::GameObject::Create("AdMobManager");
        holder->SetTag("AdMobManager");
        facade = holder->AddComponent<AdMobManager>();
    }
    static AskingScreen* Screen(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<AskingScreen>();
    }

    AdMobManager* facade = nullptr;
};

using Answers = std::vector<std::string>;

TEST_F(AdMobManagerTest, WithAdsOffTheVideoAnswersBeforeTheCallReturns) {
    XPrefs::SetInt("lc_ad_remove", 1);
    StartAds();
    AskingScreen* seller = Screen("Ad_Uriko");
    facade->Reword_Move_Start(seller->gameObject());
    // No frame is stepped: with ads removed the grant comes at once, without a video.
    EXPECT_EQ(seller->answers, (Answers{"Ad_Move_ReStart", "Ad_Move_End"}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
}

TEST_F(AdMobManagerTest, DesktopVideoMutesUntilItEndsThenGrants) {
    StartAds();
    AskingScreen* seller = Screen("Ad_Uriko");
    ASSERT_TRUE(facade->Get_Reword_chk());
    facade->Reword_Move_Start(seller->gameObject());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(seller->answers.empty());

    Frames(kOneAd);
    EXPECT_EQ(seller->answers, (Answers{"Ad_Move_ReStart", "Ad_Move_End"}));
    // The restart message finds the sound still muted, and the grant finds it restored. Swapping
    // the two steps in the facade would change this pair.
    EXPECT_EQ(seller->volumes, (std::vector<float>{0.0f, 0.7f}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
    EXPECT_EQ(AdEvents(), Answers{"ad_video_show_success"});
}

TEST_F(AdMobManagerTest, SecondVideoDuringTheFirstStillGivesTheVolumeBack) {
    StartAds();
    AskingScreen* first = Screen("First");
    AskingScreen* second = Screen("Second");
    facade->Reword_Move_Start(first->gameObject());
    // This request starts while the volume is already 0. The volume to give back must remain the
    // 0.7 from before the first video, or the game would stay silent after both.
    facade->Reword_Move_Start(second->gameObject());
    Frames(kOneAd);
    EXPECT_EQ(first->answers, (Answers{"Ad_Move_ReStart", "Ad_Move_End"}));
    EXPECT_TRUE(second->answers.empty());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);  // the second one still plays
    Frames(kOneAd);
    EXPECT_EQ(second->answers, (Answers{"Ad_Move_ReStart", "Ad_Move_End"}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
}

TEST_F(AdMobManagerTest, AnswerForAnUnloadedScreenIsDroppedAndTheVolumeComesBack) {
    StartAds();
    AskingScreen* seller = Screen("Ad_Uriko");
    facade->Reword_Move_Start(seller->gameObject());
    // The asker goes away in the middle of the video. The volume must return even though nobody is
    // left to answer, and no message may be logged as undelivered.
    engine::GameObject::Destroy(seller->gameObject());
    Frames(kOneAd);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
    EXPECT_FALSE(LoggedContaining("Ad_Move"));
}

TEST_F(AdMobManagerTest, InterstitialEndReachesOnlyTheObjectThatAskedOnce) {
    StartAds();
    AskingScreen* visitor = Screen("Eigyou");
    facade->Interstitial_Show(visitor->gameObject());
    Frames(kOneAd);
    EXPECT_EQ(visitor->answers, Answers{"Ad_Interstitial_End"});

    // The result screen asks the framework directly: its interstitial is nobody else's business.
    GameAdManager::Instance()->ShowInterstitial();
    Frames(kOneAd);
    EXPECT_EQ(visitor->answers, Answers{"Ad_Interstitial_End"});
    EXPECT_EQ(AdEvents(), (Answers{"ad_inst_show_success", "ad_inst_show_success"}));
}

TEST_F(AdMobManagerTest, AndroidRewardIsGrantedOnceForRepeatedCloses) {
    // Comes before StartAds so that Init already sees the Android platform and the recording SDK.
    RecordingAdSdkBridge& sdk = OnAndroid();
    StartAds();
    AskingScreen* keeper = Screen("Siiku");
    facade->Reword_Move_Start(keeper->gameObject());
    EXPECT_EQ(sdk.calls.back(), "showVideoAd()");
    // The close callback arrives twice for one video. The first answers the request, and the
    // second must add neither a message nor another grant.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(RecordingAdSdkBridge::Send({"onADCloseCallback", "video"}));
    EXPECT_EQ(keeper->answers, (Answers{"Ad_Move_ReStart", "Ad_Move_End"}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
}

TEST_F(AdMobManagerTest, AndroidFailedVideoOnlyRestarts) {
    OnAndroid();
    StartAds();
    AskingScreen* capsule = Screen("Capsule");
    facade->Reword_Move_Start(capsule->gameObject());
    ASSERT_TRUE(RecordingAdSdkBridge::Send({"onShowFailedCallback", "video"}));
    // A restart without Ad_Move_End: the screen continues, but no reward is granted.
    EXPECT_EQ(capsule->answers, Answers{"Ad_Move_ReStart"});
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
}

TEST_F(AdMobManagerTest, SceneSwitchMessagesShowAndHideTheBanner) {
    StartAds();
    engine::GameObject* found = engine::GameObject::FindWithTag(AdMobManager::kTag);
    ASSERT_NE(found, nullptr);
    // A strip that was never created counts as hidden, just like one that is inactive.
    const auto bannerShown = [] {
        const engine::GameObject* strip =
            engine::GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kBannerName);
        return strip && strip->activeInHierarchy();
    };
    // Sent by name to the object found by its tag, so both the tag and the two method names are
    // part of what callers depend on.
    found->SendMessage("Banner_Show");
    EXPECT_TRUE(bannerShown());
    found->SendMessage("Banner_Hide");
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(AdEvents(), Answers{"ad_banner_show_success"});
}

TEST_F(AdMobManagerTest, FacadeStaysAcrossSceneLoads) {
    StartAds();
    Frames(1);
    EXPECT_TRUE(facade->gameObject()->keptAcrossLoads());
}

}  // namespace
