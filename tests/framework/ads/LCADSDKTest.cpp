/*
 * Drives LCADSDK, the manager object that hands ad requests to the SDK, against a recording bridge
 * that notes each call and can send the SDK's answers back. Ask makes a request whose ending is
 * written to `results`; RecordingAdSdkBridge::Send then plays an answer by callback name and ad
 * kind, and the texts in `results` show which request it settled. Other tests cover banner
 * answers, the names of the calls, and how the manager stays a single object through duplicates
 * and destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/ads/LCADSDK.h"
#include "tests/framework/ads/AdsTestBase.h"

using com::quenby::loomcraft::plugin::LCADSDK;

namespace {

class LCADSDKTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        sdk = &OnAndroid();
    }
    // Asks for an ad whose ending is written to `results` as "video:success".
    void Ask(LCADSDK::AdKind kind) {
        const std::string name = kind == LCADSDK::AdKind::Video ? "video" : "interstitial";
        // The callbacks run after Ask has returned, so `name` is captured by value; `this` is a
        // plain pointer, so the fixture has to outlive the request.
        auto success = [this, name] { results.push_back(name + ":success"); };
        auto fail = [this, name] { results.push_back(name + ":fail"); };
        if (kind == LCADSDK::AdKind::Video)
            LCADSDK::Instance()->ShowVideoAd(success, fail);
        else
            LCADSDK::Instance()->ShowInterstitialAd(success, fail);
    }

    // Points at the bridge that OnAndroid returned by reference; the fixture does not own it and
    // must not delete it.
    RecordingAdSdkBridge* sdk = nullptr;
    std::vector<std::string> results;
};

TEST_F(LCADSDKTest, OneManagerObjectAndASecondCopyRemovesItself) {
    LCADSDK* first = LCADSDK::Instance();
    EXPECT_EQ(LCADSDK::Instance(), first);
    EXPECT_TRUE(first->gameObject()->keptAcrossLoads());
    EXPECT_TRUE(LCADSDK::Initialized());

    // The extra copy sits on a GameObject of its own. That whole object has to be gone after one
    // frame, not just the component, and the first manager has to stay the one that Instance
    // returns.
    engine::GameObject::Create("PlacedInScene")->AddComponent<LCADSDK>();
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("PlacedInScene"), nullptr);
    EXPECT_EQ(LCADSDK::Instance(), first);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<LCADSDK>().size(), 1u);
}

// One case: every kind in `asked` is requested in order before the first answer is sent, and
// `results` is the exact list expected, so an answer that settles nothing shows as an entry that
// is not there.
struct Answering {
    const char* name;
    std::vector<LCADSDK::AdKind> asked;
    std::vector<RecordingAdSdkBridge::Answer> answers;
    std::vector<std::string> results;
};

class AnswerRouting : public LCADSDKTest, public testing::WithParamInterface<Answering> {};

// Every answer settles the request it is for, once; completion and clicks settle nothing.
TEST_P(AnswerRouting, AnswersReachTheirOwnRequestOnce) {
    for (LCADSDK::AdKind kind : GetParam().asked)
        Ask(kind);
    for (const auto& answer : GetParam().answers)
        ASSERT_TRUE(RecordingAdSdkBridge::Send(answer));
    EXPECT_EQ(results, GetParam().results);
}

using K = LCADSDK::AdKind;
// Tagged answers are matched by kind, not by age: the interstitial's failure ends the interstitial
// although the video was asked first and still waits. Untagged answers go by age: of the three
// sent, the first ends the interstitial, the second the video, and the third finds nothing
// waiting.
INSTANTIATE_TEST_SUITE_P(
    Ads, AnswerRouting,
    testing::Values(
        Answering{"CloseGrantsTheVideo", {K::Video}, {{"onADCloseCallback", "video"}}, {"video:success"}},
        Answering{"RepeatedCloseGrantsOnce",
                  {K::Video},
                  {{"onADCloseCallback", "video"}, {"onADCloseCallback", "video"}},
                  {"video:success"}},
        Answering{"CompleteAndClickGrantNothing",
                  {K::Video},
                  {{"onADCompleteCallback", "video"},
                   {"onADClickCallback", "video"},
                   {"onShowSuccessCallback", "video"}},
                  {}},
        Answering{"VideoThenInterstitialEachGetTheirOwn",
                  {K::Video, K::Interstitial},
                  {{"onADCloseCallback", "video"}, {"onADCloseCallback", "interstitial"}},
                  {"video:success", "interstitial:success"}},
        Answering{"InterstitialAnsweredBeforeTheEarlierVideo",
                  {K::Video, K::Interstitial},
                  {{"onShowFailedCallback", "interstitial"}, {"onADCloseCallback", "video"}},
                  {"interstitial:fail", "video:success"}},
        Answering{"FailureEndsTheRequest",
                  {K::Video},
                  {{"onShowFailedCallback", "video"}, {"onADCloseCallback", "video"}},
                  {"video:fail"}},
        Answering{
            "AnswerForAKindNotAskedSettlesNothing", {K::Interstitial}, {{"onADCloseCallback", "video"}}, {}},
        Answering{"UntaggedAnswerSettlesTheOldest",
                  {K::Interstitial, K::Video},
                  {{"onADCloseCallback", ""}, {"onADCloseCallback", ""}, {"onADCloseCallback", ""}},
                  {"interstitial:success", "video:success"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LCADSDKTest, FailureWithoutARequestOnlyLogs) {
    LCADSDK::Instance();
    // Send still succeeds with nothing waiting: the answer is delivered and logged, but there is
    // no request to end.
    ASSERT_TRUE(RecordingAdSdkBridge::Send({"onShowFailedCallback", "video"}));
    EXPECT_EQ(CountLines("onShowFailedCallback"), 1);
    EXPECT_EQ(CountLines("onShowFailedCallback - failAction is null"), 1);
    ASSERT_TRUE(RecordingAdSdkBridge::Send({"onADCloseCallback", "video"}));
    EXPECT_EQ(CountLines("onADCloseCallback"), 1);
    EXPECT_TRUE(results.empty());
}

TEST_F(LCADSDKTest, RequestTheSdkNeverGotFailsAtOnce) {
    // With the SDK absent no answer can come later, so the request has to fail inside the call; no
    // frame runs before the check. The waiting count of 0 matters too, because a request left
    // behind would take the next untagged answer.
    sdk->sdkPresent = false;
    Ask(K::Video);
    EXPECT_EQ(results, std::vector<std::string>{"video:fail"});
    EXPECT_EQ(LCADSDK::Instance()->WaitingCount(), 0u);
    EXPECT_TRUE(LoggedContaining("did not take the request"));
}

TEST_F(LCADSDKTest, CallsReachTheSdkByTheirJavaNames) {
    LCADSDK* bridge = LCADSDK::Instance();
    bridge->Initialize();
    bridge->EnableDebugOutput();
    Ask(K::Interstitial);
    Ask(K::Video);
    bridge->ShowTestPanel();
    bridge->SetBannerLayoutGravity(48);
    bridge->ShowBannerAd();
    bridge->HideBannerAd();
    // The whole list is compared, so a missing, extra or reordered call fails as well as a
    // misspelt name.
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"initialize()", "enableDebugOutput()", "showInterstitialAd()",
                                        "showVideoAd()", "showTestPanel()", "setBannerLayoutGravity(48)",
                                        "showBannerAd()", "hideBannerAd()"}));
}

// Writes each banner answer it gets as "show:text".
class BannerListener : public com::quenby::loomcraft::plugin::ILCADSDKBannerCallback {
  public:
    void onBannerLoaded(const std::string& text) override { got.push_back("loaded:" + text); }
    void onBannerShow(const std::string& text) override { got.push_back("show:" + text); }
    void onBannerClose(const std::string& text) override { got.push_back("close:" + text); }
    void onBannerError(const std::string& text) override { got.push_back("error:" + text); }
    std::vector<std::string> got;
};

TEST_F(LCADSDKTest, BannerAnswersReachAListenerOnceOneIsSet) {
    const std::vector<std::string> answers = {"onBannerLoadedCallback", "onBannerShowCallback",
                                              "onBannerCloseCallback", "onBannerErrorCallback"};
    LCADSDK::Instance();
    // In this first round no listener is set. The answers must still be accepted, and they are not
    // kept for the listener set afterwards.
    for (const auto& method : answers)
        ASSERT_TRUE(RecordingAdSdkBridge::Send({method, "banner"}));
    BannerListener listener;
    LCADSDK::Instance()->SetBannerListener(&listener);
    for (const auto& method : answers)
        ASSERT_TRUE(RecordingAdSdkBridge::Send({method, "banner"}));
    // Four answers are sent but three arrive: the loaded answer is not passed on to the listener.
    EXPECT_EQ(listener.got, (std::vector<std::string>{"show:banner", "close:banner", "error:banner"}));
    // The manager holds a pointer to a local variable, so it is cleared before the listener goes
    // out of scope.
    LCADSDK::Instance()->SetBannerListener(nullptr);
}

TEST_F(LCADSDKTest, DestroyedManagerIsForgottenAndMadeAgain) {
    LCADSDK* first = LCADSDK::Instance();
    engine::GameObject::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("LCADEngineMgr"), nullptr);
    // `first` points at a destroyed component by now, so it is not used again, not even for
    // comparison, as a new object may get the same address. The new manager is checked against the
    // object found by name instead.
    LCADSDK* second = LCADSDK::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(engine::GameObject::Find("LCADEngineMgr"), second->gameObject());
    EXPECT_EQ(LCADSDK::Instance(), second);
}

}  // namespace
