/*
 * Checks the boot router twice: as a plain function over a table of save states, and as a
 * component in a running boot scene. The table test compares the chosen scene index and the two
 * record fields that the router may rewrite, the tutorial counter and the language. The scene
 * tests step the game through the router's pause and the scene change, then look at the active
 * scene, at the saved file and at what holds the router back.
 */
#include "foundation/LogoManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Platform.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

struct RouteCase {
    bool opningSeen;
    int tyuto;
    bool japaneseDevice;
    bool partnerEdition;
    // Index as FirstScene returns it; in the running game below, 3 opens "Labo" and 5 opens
    // "Opning".
    int scene;
    int tyutoAfter;
    int languageAfter;  // the record starts at language 2
};

// The boot router's whole table: first start by device and edition, then the tutorial counter.
const std::vector<RouteCase> kRoutes = {
    // Opening not seen: the picker, unless the device is Japanese or this is the partner edition.
    {false, 1, false, false, 0, 1, 2},
    {false, 1, false, true, 5, 1, 0},
    {false, 1, true, false, 5, 1, 0},
    {false, 1, true, true, 5, 1, 0},
    {false, 14, true, true, 5, 14, 0},
    {false, 23, false, false, 0, 23, 2},
    // Opening seen: the language stays, the counter decides.
    {true, 23, false, false, 1, 23, 2},
    {true, 2, true, true, 1, 1, 2},
    {true, 3, false, true, 1, 1, 2},
    {true, 4, false, true, 1, 1, 2},
    {true, 6, false, true, 1, 5, 2},
    {true, 7, false, true, 1, 5, 2},
    {true, 8, false, true, 2, 8, 2},
    {true, 9, false, true, 2, 9, 2},
    {true, 10, false, true, 2, 10, 2},
    {true, 12, false, true, 1, 11, 2},
    {true, 13, false, true, 3, 13, 2},
    {true, 15, false, true, 3, 15, 2},
    {true, 17, false, true, 3, 17, 2},
    {true, 14, false, true, 3, 13, 2},
    {true, 16, false, true, 3, 17, 2},
    {true, 0, false, true, 1, 0, 2},
    {true, 1, false, true, 1, 1, 2},
    {true, 5, false, true, 1, 5, 2},
    {true, 11, false, true, 1, 11, 2},
    {true, 18, false, true, 1, 18, 2},
    {true, 22, false, true, 1, 22, 2},
    {true, -1, false, true, 1, -1, 2},
    {true, 24, false, true, 1, 24, 2},
};

class LogoRouteTable : public ::testing::TestWithParam<RouteCase> {};

TEST_P(LogoRouteTable, PicksTheSceneAndResumesTheTutorialSection) {
    const RouteCase& c = GetParam();
    SaveData save;
    save.Opning = c.opningSeen;
    save.Tyuto_Cnt = c.tyuto;
    // Starting at 2 tells a route that sets the language to 0 from one that leaves it alone.
    save.My_Language = 2;

    // FirstScene edits the record it is given, so the two checks after it must follow the call: an
    // opened save at 14 returns 3 and leaves the counter at 13.
    EXPECT_EQ(LogoManager::FirstScene(save, c.japaneseDevice, c.partnerEdition), c.scene);
    EXPECT_EQ(save.Tyuto_Cnt, c.tyutoAfter);
    EXPECT_EQ(save.My_Language, c.languageAfter);
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, LogoRouteTable, ::testing::ValuesIn(kRoutes));

class LogoManagerTest : public roottest::RootTest {};

TEST_F(LogoManagerTest, ResumedTutorialSectionIsSavedAndItsSceneOpens) {
    const auto folder = SavedGame([](SaveData& save) {
        save.Opning = true;
        save.Tyuto_Cnt = 14;
    });
    Start(roottest::Scenes([] { engine::GameObject::Create("LogoManager")->AddComponent<LogoManager>(); }),
          folder);
    // After 0.45 s the router is still in its pause; the next 0.1 s takes it past the end.
    game->StepSeconds(0.45f);
    EXPECT_EQ(roottest::ActiveScene(), "Root");
    game->StepSeconds(0.1f);
    FinishChange();

    EXPECT_EQ(roottest::ActiveScene(), "Labo");
    // Read back from the file, so the step from 14 to 13 must have been saved and not just made in
    // memory.
    EXPECT_EQ(testcommon::SavedRecord().Tyuto_Cnt, 13);
}

TEST_F(LogoManagerTest, WaitsForTheSplashScreenAndTheRootManager) {
    Start(roottest::Scenes(
        [] {
            engine::Platform::SetSplashFinished(false);
            engine::GameObject::Create("LogoManager")->AddComponent<LogoManager>();
        },
        /*withRootManager=*/false));
    game->StepSeconds(3.0f);
    EXPECT_EQ(roottest::ActiveScene(), "Root");

    // No DateManager was built here, so the test raises the flag itself; the splash screen alone
    // must now hold the router.
    My_Date_Constants::Kihon::LoadCheck = true;
    game->StepSeconds(3.0f);
    EXPECT_EQ(roottest::ActiveScene(), "Root");

    engine::Platform::SetSplashFinished(true);
    // Leaves room for a whole pause after the last condition is met.
    game->StepSeconds(0.55f);
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Opning");  // the partner edition skips the picker
    EXPECT_FALSE(engine::GameObject::FindObjectOfType<LogoManager>());
}

}  // namespace
