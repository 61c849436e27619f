/*
 * Runs the game headless from its start scene to the zoo and checks what the boot leaves behind:
 * how many of each service are alive, whether the ad banner shows and what the launch counter has
 * stored. A launch has to come first in each test, because the checks query the live objects and
 * preferences of the running game. The data folder outlives a single launch, so one test can start
 * the game twice on the same stored state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/AudioManager.h"
#include "foundation/Canvas_MessageMnagaer.h"
#include "foundation/DateManager.h"
#include "foundation/FadeInOut.h"
#include "framework/LCAppState.h"
#include "framework/OrvaneRec.h"
#include "framework/ads/GameAdManager.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "framework/prefs/XPrefs.h"
#include "scenes/SceneRegistry.h"
#include "services/AdMobManager.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using com::quenby::loomcraft::GameAdManager;
using com::quenby::loomcraft::LCAppState;
using com::quenby::loomcraft::XPrefs;
using com::quenby::loomcraft::plugin::LoomcraftAdPCStub;
using engine::GameObject;
using roottest::ActiveScene;

template <class T>
int Live() {
    return static_cast<int>(GameObject::FindObjectsOfType<T>().size());
}

// A returning player who has finished the tutorial: the boot scene routes to the zoo.
class BootWiringTest : public roottest::RootTest {
  protected:
    void LaunchIntoTheZoo() {
        // Just the first launch of a test writes the save. Later ones reuse the folder, so what
        // the previous run stored is still there to be read.
        if (dataDir.empty()) {
            dataDir = SavedGame([](SaveData& save) {
                save.Opning = true;
                save.Tyuto_Cnt = 23;
            });
        }
        engine::testing::HeadlessOptions options;
        options.scene = scenes::kStartScene;
        options.registerScenes = scenes::RegisterAllScenes;
        // Copied, not moved, so the member stays filled for the next launch.
        options.dataDir = dataDir;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->StepSeconds(0.55f);  // the title's pause before the route
        FinishChange();
    }

    static bool BannerShowing() {
        const auto stubs = GameObject::FindObjectsOfType<LoomcraftAdPCStub>();
        return std::ranges::any_of(stubs,
                                   [](const LoomcraftAdPCStub* stub) { return stub->ShowingBanner(); });
    }

    // Each kept service exists once, however often the boot scene was built.
    static void ExpectOneOfEachService() {
        EXPECT_EQ(GameObject::FindGameObjectsWithTag(AdMobManager::kTag).size(), 1u);
        EXPECT_EQ(Live<AdMobManager>(), 1);
        EXPECT_EQ(Live<OrvaneRec>(), 1);
        EXPECT_EQ(Live<Canvas_MessageMnagaer>(), 1);
        EXPECT_EQ(Live<AudioManager>(), 1);
        EXPECT_EQ(Live<FadeInOut>(), 1);
        EXPECT_EQ(Live<DateManager>(), 1);
        const auto& refocus = LCAppState::Instance()->OnGameIsFocusedEvents;
        // The projection compares the first member of each entry with the action's name, so a list
        // holding that name twice gives 2 and fails.
        EXPECT_EQ(std::ranges::count(refocus, std::string(OrvaneRec::kRefocusAction),
                                     &LCAppState::ActionMap::value_type::first),
                  1);
    }

    std::filesystem::path dataDir;
};

TEST_F(BootWiringTest, TheRouteToTheZooLeavesTheAdFacadeAndDialogHostKeptAndTheBannerShowing) {
    LaunchIntoTheZoo();
    ASSERT_EQ(ActiveScene(), "Zoo");

    ExpectOneOfEachService();
    GameObject* facade = GameObject::FindWithTag(AdMobManager::kTag);
    // Fatal on purpose: the lines below dereference the pointer.
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->keptAcrossLoads());
    EXPECT_NE(facade->GetComponent<AdMobManager>(), nullptr);
    EXPECT_NE(GameObject::FindWithTag(Canvas_MessageMnagaer::kTag), nullptr) << "the dialog host has started";
    EXPECT_TRUE(GameAdManager::Instance()->isInit);
    EXPECT_TRUE(BannerShowing()) << "the zoo shows the banner";
}

TEST_F(BootWiringTest, EachOnlineLaunchIsCountedOnceAndSurvivesTheNextStart) {
    for (int launch = 1; launch <= 2; ++launch) {
        LaunchIntoTheZoo();
        game->StepSeconds(1.0f);  // past the counter's wait
        EXPECT_EQ(OrvaneRec::app_start_times, launch);
        EXPECT_EQ(XPrefs::GetInt(OrvaneRec::kLaunchKey, 0), launch);
        EXPECT_TRUE(game->LogContains("app start times" + std::to_string(launch)));
        // Ends this run before the next begins. Assigning over a live pointer would construct the
        // second game first and destroy the old one afterwards, so two would overlap.
        game.reset();
    }
}

TEST_F(BootWiringTest, ComingBackToTheBootSceneMakesNoSecondServices) {
    LaunchIntoTheZoo();
    game->StepSeconds(1.0f);
    engine::SceneManager::LoadScene(std::string(scenes::kStartScene));
    game->StepSeconds(0.55f);
    FinishChange();

    EXPECT_EQ(ActiveScene(), "Zoo");
    ExpectOneOfEachService();
    // Longer than the one second that takes the first launch past the counter's wait, so a second
    // count started by the reloaded boot scene would have turned the stored 1 into 2 by now.
    game->StepSeconds(2.5f);
    EXPECT_EQ(XPrefs::GetInt(OrvaneRec::kLaunchKey, 0), 1) << "the launch is counted once";
    EXPECT_TRUE(BannerShowing());
}

}  // namespace
