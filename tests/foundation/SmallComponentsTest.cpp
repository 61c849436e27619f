/*
 * Runs small scene components inside a headless game and checks what they leave behind. Most tests
 * hand Start a function that fills the root scene, and some also a saved record; they then act
 * through the running game and read the result from object lookups, the log, the platform state or
 * the stored record. The last two tests need no root scene and create their own HeadlessGame,
 * which has to exist before objects are created or events sent.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "foundation/AndroidExit.h"
#include "foundation/ApplicationForcase.h"
#include "foundation/ComponentWithInit.h"
#include "foundation/GameAnalytics.h"
#include "foundation/MyDestroy.h"
#include "foundation/MyDontDestroy.h"
#include "foundation/My_DontDestroy.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using engine::GameObject;

// Plain is the control: it has no component, so it must vanish with its scene, which shows that
// Kept survives because of its component and not because nothing was unloaded.
void AddKeptPair() {
    GameObject::Create("Kept")->AddComponent<MyDontDestroy>();
    GameObject* tagged = GameObject::Create("Tagged");
    tagged->SetTag("DontDestroy");
    tagged->AddComponent<My_DontDestroy>();
    GameObject::Create("Gone")->AddComponent<MyDestroy>();
    GameObject::Create("Plain");
}

class SmallComponentsTest : public roottest::RootTest {};

TEST_F(SmallComponentsTest, KeptObjectsSurviveAndLaterCopiesRemoveThemselves) {
    Start(roottest::Scenes(AddKeptPair), SavedGame([](SaveData&) {}));
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
    GameObject* canvas = GameObject::FindWithTag("Canvas");
    GameObject* tagged = GameObject::Find("Tagged");
    ASSERT_NE(canvas, nullptr);

    engine::SceneManager::RegisterScene("Later", [](engine::Scene&) {
        GameObject* copy = GameObject::Create("TaggedCopy");
        copy->SetTag("DontDestroy");
        copy->AddComponent<My_DontDestroy>();
        // This builder gives CanvasCopy no tag, so its removal is also checked by name below.
        GameObject* canvasCopy = GameObject::Create("CanvasCopy");
        canvasCopy->AddComponent<engine::RectTransform>();
        canvasCopy->AddComponent<engine::Canvas>();
        canvasCopy->AddComponent<CanvasMask>();
    });
    engine::SceneManager::LoadScene("Later");
    game->Step(2);

    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
    // Comparing pointers and not counts shows that the first object stayed and the newcomer left;
    // a swap of the two would also leave one.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("DontDestroy"), std::vector<GameObject*>{tagged});
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Canvas"), std::vector<GameObject*>{canvas});
    EXPECT_EQ(GameObject::Find("CanvasCopy"), nullptr);
}

TEST_F(SmallComponentsTest, BackKeyAloneQuitsWithoutSaving) {
    Start(roottest::Scenes([] { GameObject::Create("Exit")->AddComponent<AndroidExit>(); },
                           /*withRootManager=*/false),
          SavedGame([](SaveData& save) { save.My_Coin = 10; }));
    // Memory now says 99 while the stored record says 10, so a save made on the way out would show
    // up as 99.
    SaveData::Instance().My_Coin = 99;
    game->PressKey(engine::Key::Escape);

    EXPECT_TRUE(game->quitRequested());
    EXPECT_EQ(SavedRecord().My_Coin, 10);
}

TEST_F(SmallComponentsTest, StayAwakeComponentKeepsTheScreenOn) {
    Start(roottest::Scenes([] { GameObject::Create("Awake")->AddComponent<ApplicationForcase>(); },
                           /*withRootManager=*/false));
    EXPECT_TRUE(engine::Platform::keepAwake());
}

TEST_F(SmallComponentsTest, MissingSingletonIsLoggedAtEveryAskAndFoundOnceMade) {
    Start(roottest::Scenes({}, /*withRootManager=*/false));
    GameObject::Destroy(GameObject::Find("FadeInOut"));
    game->Step();
    // The log is cleared after the removal, so only lines caused by the two asks below are
    // counted.
    game->ClearLog();

    EXPECT_EQ(FadeInOut::Instance(), nullptr);
    EXPECT_EQ(FadeInOut::Instance(), nullptr);
    int lines = 0;
    // Each matching line adds 1, so the expected 2 means that a failed lookup is reported again
    // and not just the first time.
    for (const auto& line : game->logLines())
        lines += line.level == engine::LogLevel::Error && line.text == "FadeInOutis nothing";
    EXPECT_EQ(lines, 2);

    auto* made = GameObject::Create("FadeAgain")->AddComponent<FadeInOut>();
    EXPECT_EQ(FadeInOut::Instance(), made);
}

class CountingInit : public ComponentWithInit {
  public:
    int runs = 0;
    void Init() override { ++runs; }
};

TEST(ComponentWithInitTest, InitRunsOnTheFirstAskOnly) {
    engine::testing::HeadlessGame game;
    auto* component = GameObject::Create("Holder")->AddComponent<CountingInit>();
    // Adding the component must not run Init by itself; only the explicit ask does.
    EXPECT_EQ(component->runs, 0);
    component->InitIfNeeded();
    component->InitIfNeeded();
    EXPECT_EQ(component->runs, 1);
}

TEST(GameAnalyticsTest, EveryEventCarriesOneKeyWithItsValue) {
    engine::testing::HeadlessGame game;
    GameAnalytics::Send(GameAnalytics::kGameDate, "Stage_Open", 2);
    GameAnalytics::Send(GameAnalytics::kAdJisya, "Ad_DL", true);

    ASSERT_EQ(game.analyticsEvents().size(), 2u);
    EXPECT_EQ(game.analyticsEvents()[0].name, "Game_Date");
    // The whole parameter set is compared, so an extra key fails as well as a wrong value.
    EXPECT_EQ(game.analyticsEvents()[0].params, (engine::AnalyticsParams{{"Stage_Open", 2}}));
    EXPECT_EQ(game.analyticsEvents()[1].name, "Ad_Jisya");
    EXPECT_EQ(game.analyticsEvents()[1].params, (engine::AnalyticsParams{{"Ad_DL", true}}));
}

}  // namespace
