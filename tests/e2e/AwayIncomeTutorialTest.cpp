#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/e2e/TutorialDriver.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using My_Date_Constants::Game_Date;

constexpr double kAway = 3 * 3600.0;
// The headless clock's start, 2026-01-01 09:00, when the first animal last ate.
constexpr std::int64_t kLastMeal = engine::Clock::kUnixEpochTicks + engine::Clock::FromSeconds(1767258000.0);

// A player who quit in the tutorial's last steps in the zoo, with the first thawed animal in its pen,
// comes back hours later: the away income must neither hide under the tutorial's lines nor take the
// taps meant for them, and must be shown once the tutorial is over.
class AwayIncomeTutorialTest : public roottest::RootTest, public ::testing::WithParamInterface<int> {
  protected:
    void Boot(std::filesystem::path dataDir) {
        game = tutorialtest::StartTheGame(std::move(dataDir));
        game->AdvanceClock(kAway);
        game->StepSeconds(0.55f);  // the router's pause after the title
        FinishChange();
    }
    bool PopupShown() const { return game->CentreOf("Btn_Rieki_Exit").has_value(); }
    bool TutorialShown() const { return game->CentreOf("Serifu_Tap") || game->CentreOf("Btn_Rect"); }
};

TEST_P(AwayIncomeTutorialTest, TheAwayIncomeWaitsForTheTutorialsEndAndIsThenShownAndTaken) {
    const int count = GetParam();
    Boot(SavedGame([&](SaveData& save) {
        save.Opning = true;
        save.Tyuto_Cnt = count;
        save.Book0_Zoo_Cnt[0] = 1;
        save.Time_Old_Zoo0[0] = kLastMeal;
    }));
    ASSERT_EQ(roottest::ActiveScene(), "Zoo");
    game->StepSeconds(0.5f);  // the away pass has run
    const int savedAfterAway = SaveData::Instance().My_Coin;
    ASSERT_GT(savedAfterAway, 0) << "the animal earned while the game was closed";

    // The player taps whatever asks for a tap: the no-feed hint, the popup, the tutorial's lines.
    for (int i = 0; i < 400 && SaveData::Instance().Tyuto_Cnt < Game_Date::Tyuto_End; ++i) {
        if (game->CentreOf("Btn_Message0")) {
            game->Click("Btn_Message0");
        } else {
            ASSERT_FALSE(PopupShown() && TutorialShown())
                << "the popup stands with the tutorial at step " << SaveData::Instance().Tyuto_Cnt;
            if (PopupShown())
                game->Click("Btn_Rieki_Exit");
            else
                tutorialtest::TutorialTap(*game);
        }
        game->StepSeconds(0.25f);
    }
    ASSERT_EQ(SaveData::Instance().Tyuto_Cnt, Game_Date::Tyuto_End);
    game->StepSeconds(0.5f);
    ASSERT_TRUE(PopupShown()) << "the away income is shown once the tutorial is over";
    ASSERT_TRUE(game->Click("Btn_Rieki_Exit"));
    game->StepSeconds(0.25f);
    EXPECT_FALSE(PopupShown());
    auto* coins = engine::GameObject::FindObjectOfType<UI_Coin_Manager>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(SaveData::Instance().My_Coin, savedAfterAway + Game_Date::Tyuto_Money);
    EXPECT_EQ(coins->_local_coin, SaveData::Instance().My_Coin) << "the counter shows what is saved";
}

// A count that no step answers (a save from an odd build) leaves nothing for the popup to wait for.
TEST_F(AwayIncomeTutorialTest, ACountBeforeTheFirstStepShowsTheAwayIncomeAtOnce) {
    Boot(SavedGame([&](SaveData& save) {
        save.Opning = true;
        save.Tyuto_Cnt = 0;
        save.Tyuto_Kobetu[2] = true;  // the no-feed hint was read long ago
        save.Book0_Zoo_Cnt[0] = 1;
        save.Time_Old_Zoo0[0] = kLastMeal;
    }));
    ASSERT_EQ(roottest::ActiveScene(), "Zoo");
    game->StepSeconds(0.5f);
    EXPECT_FALSE(TutorialShown());
    EXPECT_TRUE(PopupShown());
}

INSTANTIATE_TEST_SUITE_P(ZooSteps, AwayIncomeTutorialTest, ::testing::Values(18, 19, 20, 21, 22));

}  // namespace
