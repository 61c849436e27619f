/*
 * Starts the game from its boot scene with a save that holds an extreme value, then checks that
 * the zoo still feeds and pays as normal. Boot writes a healthy save with one animal in pen 2,
 * lets the case damage it and loads it. The test then compares the save in memory, the coin
 * display and, after Quit, the file on disk. The cases share one test body, so each has to tear
 * down its game before the next one boots.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/foundation/RootSceneFixture.h"
#include "zoo/Rieki_Manager.h"

namespace zootest {
namespace {

constexpr int kPen2Interval = 15;  // area 0, numbers 10 to 14
constexpr int kPen2Plain = 5;      // number 10 at level 1

// A returning player's save with one value no play can reach, started from the boot scene into
// the zoo as the player starts the game.
class ZooHostileSaveTest : public roottest::RootTest {
  protected:
    void Boot(const std::function<void(SaveData&)>& progress) {
        const auto data = SavedGame([&](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Language = 1;
            save.Capsule = {-1, 0, 0};
            save.Book0_Zoo_Cnt[10] = 1;
            // Runs last, so a case can override the defaults set above.
            progress(save);
        });
        BootFrom(scenes::kStartScene, scenes::RegisterAllScenes, data);
        ASSERT_EQ(roottest::ActiveScene(), "Zoo");
    }
    static int Displayed() { return engine::GameObject::FindObjectOfType<UI_Coin_Manager>()->_local_coin; }
};

TEST_F(ZooHostileSaveTest, ExtremeValuesNeitherWrapNorStopTheZoo) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> progress;
        int reviews;  // ReviewCnt after the visit
    };
    const Case cases[] = {
        {"a feeding stamp before the calendar",
         [](SaveData& save) { save.Time_Old_Zoo0[10] = std::numeric_limits<std::int64_t>::min(); }, 0},
        {"the review counter at its top",
         [](SaveData& save) {
             save.Stage_Open = 1;
             save.ReviewCnt = std::numeric_limits<int>::max();
         },
         std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot(c.progress);
        const SaveData& save = SaveData::Instance();
        EXPECT_EQ(save.My_Coin, 0) << "nothing came due while away";
        EXPECT_LE(game->clockTicks() - save.Time_Old_Zoo0[10], 3 * engine::Clock::kTicksPerSecond)
            << "the next feeding runs from the zoo's start";
        // 17 seconds hold one real-time feeding, due about 16 seconds after the stamp, and are too
        // short for a second.
        game->StepSeconds(kPen2Interval + 2.0f);
        EXPECT_EQ(save.My_Coin, kPen2Plain) << "the animal eats and pays in real time";
        EXPECT_EQ(Displayed(), kPen2Plain);
        // At the maximum of an int, one more count would overflow, so the value has to stay put.
        EXPECT_EQ(save.ReviewCnt, c.reviews);
        game->Quit();
        EXPECT_EQ(SavedFile().at("ReviewCnt"), c.reviews);
        EXPECT_EQ(SavedFile().at("My_Coin"), kPen2Plain);
        // The game goes before ResetProcess, so no live game object outlasts the state it runs on.
        game.reset();
        ResetProcess();
    }
}

}  // namespace
}  // namespace zootest
