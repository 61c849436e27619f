#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "foundation/Web_Date.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "scenes/SceneRegistry.h"
#include "stage/Ad_Uriko.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Player_Manager.h"
#include "stage/Result_Manager.h"
#include "stage/Stage_Manager.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/foundation/RootSceneFixture.h"
#include "tests/stage/ScriptedStageRandom.h"

namespace {

using engine::GameObject;
using roottest::ActiveScene;

constexpr int kColumns = 7;
constexpr int kShaft = 3;  // the player's column
constexpr int kPlain = 1;
constexpr int kRock = 4;
constexpr int kCoinBag = 6;
constexpr int kHardest = 9;
constexpr int kStartCoins = 1000;
constexpr int kFirstAreaFee = 500;
constexpr engine::Vector2 kFinger{320.0f, 500.0f};

// A returning player walks from the zoo into the shaft and digs with one finger on the field.
class ExplorationRunTest : public roottest::RootTest {
  protected:
    void LaunchIntoTheShaft(std::optional<std::uint32_t> seed = std::nullopt, int area = 0) {
        const std::filesystem::path data = SavedGame([area](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Coin = kStartCoins * (area + 1);  // enough for the area's fee
            save.Stage_Open = area;
            save.ReviewCnt = My_Date_Constants::Web_Date::Revie_Kankaku;  // no review question on the way
        });
        engine::testing::HeadlessOptions options;
        options.scene = scenes::kStartScene;
        options.registerScenes = scenes::RegisterAllScenes;
        options.dataDir = data;
        if (seed) options.seed = *seed;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->StepSeconds(0.55f);
        FinishChange();
        scenesSeen.push_back(ActiveScene());
        ASSERT_TRUE(game->Click("Btn_Tansaku"));
        ASSERT_TRUE(game->Click(fmt::format("Btn_Haikei{}", area)));  // the area, for its fee
        FinishChange();
        scenesSeen.push_back(ActiveScene());
        ASSERT_EQ(ActiveScene(), "Tansaku");
        stage = GameObject::FindObjectOfType<Stage_Manager>();
        player = GameObject::FindObjectOfType<Player_Manager>();
        keys = GameObject::FindObjectOfType<Key_Manager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(stage->columns(), kColumns);
        for (int i = 0; i < 60 && !player->_ugoki; ++i)
            game->Step();
    }

    // The player's column, from its second row down; the columns beside it stay as the run made them.
    void LayShaft(std::initializer_list<int> kinds) {
        int row = 1;
        for (const int kind : kinds)
            Lay(row++, kShaft, kind);
    }
    void Lay(int row, int column, int kind) {
        const int hai = row * kColumns + column;
        stage->Place_Cell(hai, kind);
    }

    // Finger down and one downward stroke: the player drills down while the finger is held.
    void StartDrilling() {
        game->Press(kFinger);
        game->Move(kFinger);
        game->Move(kFinger);
        for (int i = 1; i <= 3; ++i)
            game->Move({kFinger.x, kFinger.y - 10.0f * static_cast<float>(i)});
        finger = {kFinger.x, kFinger.y - 30.0f};
    }
    // Holds the finger still until `done`, at most `seconds`; true when it came.
    bool HoldUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            game->Move(finger);
        }
        return done();
    }
    static bool SellerOnScreen() {
        const auto* seller = GameObject::FindObjectOfType<Ad_Uriko>();
        return seller && seller->gameObject()->activeSelf();
    }
    static bool AdOnScreen() {
        const GameObject* overlay =
            GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kOverlayName);
        return overlay && overlay->activeInHierarchy();
    }
    static std::string MessageText() {
        const GameObject* text = GameObject::Find("Message_Text");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
    static Result_Manager* Result() { return GameObject::FindObjectOfType<Result_Manager>(); }

    std::vector<std::string> scenesSeen;
    Stage_Manager* stage = nullptr;
    Player_Manager* player = nullptr;
    Key_Manager* keys = nullptr;
    engine::Vector2 finger = kFinger;
};

TEST_F(ExplorationRunTest, ARunFromTheZooPullsAnAnimalDigsUntilExhaustedAndBanksIceAndCoinsOnTheWayBack) {
    LaunchIntoTheShaft();
    // Plain ice, a frozen animal, a coin bag, then hard ice deeper than the stamina reaches.
    LayShaft({130, kCoinBag, kHardest, kHardest, kHardest, kHardest, kHardest, kHardest});
    StartDrilling();

    ASSERT_TRUE(HoldUntil([&] { return !stage->dug().empty(); }, 4.0f)) << "the animal is roped";
    EXPECT_EQ(stage->ropes(), 1);
    ASSERT_TRUE(HoldUntil([&] { return player->_tairyoku_cnt == 0; }, 40.0f)) << "stamina runs out";
    game->Release(finger);

    // Exhausted: the rice-ball seller may come; turned down, the run ends all the same.
    game->StepSeconds(2.2f);
    if (SellerOnScreen()) {
        ASSERT_TRUE(game->Click("Btn_Message1"));
    }
    ASSERT_TRUE(HoldUntil([] { return Result() && Result()->opened(); }, 4.0f)) << "the result screen opens";
    EXPECT_TRUE(keys->Get_Game_Stop());
    game->StepSeconds(1.5f);  // the one truck is on its way, the bag's coins are all in
    const int coins = SaveData::Instance().My_Coin;
    EXPECT_EQ(coins, kStartCoins - kFirstAreaFee + 5 * 10) << "every coin of the bag is credited, none twice";
    EXPECT_EQ(GameObject::FindObjectOfType<UI_Coin_Manager>()->_local_coin, coins);

    ASSERT_TRUE(game->Click("Btn_Result"));
    FinishChange();
    scenesSeen.push_back(ActiveScene());
    EXPECT_EQ(scenesSeen, (std::vector<std::string>{"Zoo", "Tansaku", "Zoo"}));

    const nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Mirelund_Box"], nlohmann::json::array({130}));
    EXPECT_EQ(saved["My_Coin"], coins);
}

TEST_F(ExplorationRunTest, TheRopeSellersVideoPlaysOnTheDesktopAndItsRopePullsTheNextAnimal) {
    LaunchIntoTheShaft();
    SaveData::Instance().My_Language = 1;
    LayShaft({130, 150, 190, kRock});
    StartDrilling();
    ASSERT_TRUE(HoldUntil([&] { return stage->dug().size() == 2; }, 8.0f));
    ASSERT_TRUE(HoldUntil(SellerOnScreen, 4.0f)) << "the third animal finds no rope";
    game->Release(finger);
    game->StepSeconds(2.2f);                   // the seller walks up and offers
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(stage->ropes(), 0);

    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(stage->ropes(), 1);
    EXPECT_EQ(stage->_text_nawa_cnt->text, "× 1");
    EXPECT_EQ(MessageText(), "I got a rope.\n[ Rope＋ 1 ]");
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Close"
    ASSERT_TRUE(HoldUntil([&] { return !SellerOnScreen() && !keys->Get_Game_Stop(); }, 4.0f));

    StartDrilling();
    ASSERT_TRUE(HoldUntil([&] { return stage->dug().size() == 3; }, 4.0f));
    game->Release(finger);
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, (std::vector<int>{130, 150, 190}));
    EXPECT_EQ(stage->ropes(), 0);
}

TEST_F(ExplorationRunTest, TheRiceBallSellersVideoFeedsTenOnceAndTheNextExhaustionEndsTheRun) {
    LaunchIntoTheShaft();
    SaveData::Instance().My_Language = 1;
    LayShaft({kPlain, kPlain, kPlain, kPlain});
    stagetest::ScriptedStageRandom sellerComes({0, 0});
    stage->_random = &sellerComes;
    player->Tairyoku_Hit(-(player->_tairyoku_cnt - 1), false, kPlain);
    StartDrilling();
    ASSERT_TRUE(HoldUntil(SellerOnScreen, 4.0f)) << "the exhausted player meets the seller";
    game->Release(finger);
    EXPECT_EQ(player->_tairyoku_cnt, 0);
    game->StepSeconds(2.2f);                   // the seller walks up and offers
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_TRUE(AdOnScreen());
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(MessageText(), "Your stamina has recovered.\n[ Stamina＋ 10 ]");
    EXPECT_EQ(player->_tairyoku_cnt, 10);
    EXPECT_TRUE(player->_ad_tairyoku);
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Close"
    ASSERT_TRUE(HoldUntil([&] { return !SellerOnScreen() && !keys->Get_Game_Stop(); }, 4.0f));

    // The reward was had: the next exhaustion ends the run though the roll would call the seller.
    player->Tairyoku_Hit(-(player->_tairyoku_cnt - 1), false, kPlain);
    StartDrilling();
    ASSERT_TRUE(HoldUntil([&] { return stage->ending(); }, 4.0f));
    game->Release(finger);
    EXPECT_FALSE(SellerOnScreen());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
}

// How a player strokes the field between drills: where the finger starts, the walk it makes
// (reference pixels a sample, negative to the left) and for how many samples, and whether it takes
// the sellers' videos.
struct Habit {
    const char* name;
    float startX;      // where strokes begin, off the field's middle
    float drillDrift;  // the sideways part of a downward stroke, too small to walk
    float walk;        // sideways stroke a sample; the sign alternates from one walk to the next
    int walkSamples;   // how long the stroke lasts
    int walkHold;      // samples the finger stays down after it: stops land anywhere between columns
    bool takesVideos;
};

struct RunCase {
    std::uint32_t seed;
    Habit habit;
    int area;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.habit.name << " area " << c.area << " seed " << c.seed;
}

constexpr Habit kStraightDigger{"StraightDigger", 320.0f, 0.0f, 30.0f, 3, 6, true};
constexpr Habit kOffCentreSlowWalker{"OffCentreSlowWalker", 250.0f, -12.0f, 20.0f, 5, 10, false};
constexpr Habit kFastWanderer{"FastWanderer", 400.0f, 10.0f, 70.0f, 4, 4, true};
constexpr Habit kFlicker{"Flicker", 180.0f, 14.0f, 55.0f, 1, 2, false};

class WholeRunTest : public ExplorationRunTest, public ::testing::WithParamInterface<RunCase> {
  protected:
    static constexpr float kRunSeconds = 240.0f;
    static constexpr float kStuckSeconds = 20.0f;
    static constexpr int kHoverFrames = 30;
    static constexpr int kDrillSideSamples = 30;

    // One frame with the finger where it is, watching for a player that hangs in the air at rest.
    void Frame(std::optional<engine::Vector2> at) {
        if (at) {
            game->Move(*at);
        } else {
            game->Step();
        }
        const bool resting = std::fabs(player->rb2d->velocity().y) < 0.01f;
        hovering = resting && !player->_ugoki && !stage->ending() ? hovering + 1 : 0;
        if (hovering == kHoverFrames)
            ADD_FAILURE() << "the player hangs in the air at x " << player->transform().position().x << ", y "
                          << player->transform().position().y;
        Progress();
    }
    // Anything a player would call getting on: a hit, a fall, a rope, a coin, a meal.
    void Progress() {
        const auto now = std::make_tuple(
            player->_tairyoku_cnt, static_cast<int>(std::floor(player->transform().position().y / 0.45f)),
            stage->ropes(), stage->dug().size(), SaveData::Instance().My_Coin);
        if (now != last)
            idle = 0;
        else
            ++idle;
        last = now;
    }
    // Nothing to dig where the player stands: rock, a spent capsule, an animal without a rope.
    bool DeadEnd() const {
        const GameObject* under = player->Block_Under();
        const Ice* block = under ? under->GetComponent<Ice>() : nullptr;
        if (!block) return false;
        return block->_syu == kRock || block->spent() || (block->_syu >= 100 && stage->ropes() == 0);
    }
    bool Against() const {
        return (player->direction_X < 0.0f && player->_hit_left) ||
               (player->direction_X > 0.0f && player->_hit_right);
    }
    bool QuestionOpen() const { return game->CentreOf("Btn_Message0").has_value(); }
    void Answer() {
        // An offer has two buttons; a reward or a notice only "Close".
        const bool offer = game->CentreOf("Btn_Message1").has_value();
        ASSERT_TRUE(game->Click(offer && !GetParam().habit.takesVideos ? "Btn_Message1" : "Btn_Message0"));
        for (int i = 0; i < 30; ++i)
            Frame(std::nullopt);
    }
    void Wait(int frames) {
        for (int i = 0; i < frames && !stage->ending() && !QuestionOpen(); ++i)
            Frame(std::nullopt);
    }
    // Press, stroke `by` spread over `samples` samples, hold `hold` samples, and longer while the
    // walk has run into a block, which the held finger then drills; release.
    void Stroke(engine::Vector2 from, engine::Vector2 by, int samples, int hold) {
        if (stage->ending() || QuestionOpen() || keys->Get_Game_Stop()) return;
        game->Press(from);
        engine::Vector2 at = from;
        Frame(at);
        Frame(at);
        for (int i = 0; i < samples * 3; ++i) {
            at = at + by * (1.0f / 3.0f);
            Frame(at);
        }
        for (int i = 0; i < hold * 3 && !stage->ending() && !QuestionOpen(); ++i)
            Frame(at);
        for (int i = 0; i < kDrillSideSamples * 3 && Against() && !stage->ending() && !QuestionOpen(); ++i)
            Frame(at);
        game->Release(at);
    }

    int hovering = 0;
    int idle = 0;
    std::tuple<int, int, int, std::size_t, int> last{};
};

TEST_P(WholeRunTest, APlayerDiggingAsPlayersDoEndsTheRunByExhaustionOrTreasureAndNeverGetsStuck) {
    const Habit& habit = GetParam().habit;
    ASSERT_NO_FATAL_FAILURE(LaunchIntoTheShaft(GetParam().seed, GetParam().area));
    const float y = 500.0f;
    float side = 1.0f;
    int turn = 0;
    while (!stage->ending() && game->frame() < static_cast<int>(kRunSeconds * 60.0f)) {
        if (QuestionOpen()) {
            Answer();
            continue;
        }
        if (keys->Get_Game_Stop()) {
            Frame(std::nullopt);
            continue;
        }
        // A drill down, held long enough for a few hits, then a walk to somewhere else.
        Stroke({habit.startX, y}, {habit.drillDrift, -30.0f}, 1, 40);
        Wait(20);
        // This way and that, until there is nothing to dig: then on the same way, back at the edge.
        const float x = player->transform().position().x;
        if (!DeadEnd()) {
            side = ++turn % 4 < 2 ? 1.0f : -1.0f;
        } else if (std::fabs(x) > 2.5f) {
            side = x > 0.0f ? -1.0f : 1.0f;  // a stroke to the left walks left
        }
        Stroke({habit.startX, y}, {habit.walk * side, 0.0f}, habit.walkSamples, habit.walkHold);
        Wait(20);
        ASSERT_LT(idle, static_cast<int>(kStuckSeconds * 60.0f))
            << "nothing has happened for a long while: the player is stuck at x "
            << player->transform().position().x << ", y " << player->transform().position().y;
        if (HasFailure()) return;
    }
    ASSERT_TRUE(stage->ending()) << "the run should have ended by now";
    const bool treasure = player->_anime_ugoki == Player_Manager::kPoseTreasure;
    const bool exhausted = player->_anime_ugoki == Player_Manager::kPoseLeave && player->_tairyoku_cnt == 0;
    EXPECT_TRUE(treasure || exhausted)
        << "pose " << player->_anime_ugoki << ", stamina " << player->_tairyoku_cnt;
    game->StepSeconds(3.5f);
    ASSERT_TRUE(Result() && Result()->opened());

    // Every coin the run credited has landed on the counter; the ice and the coins reach the file.
    const std::vector<int> dug = stage->dug();
    game->StepSeconds(2.0f);
    const int coins = SaveData::Instance().My_Coin;
    EXPECT_EQ(GameObject::FindObjectOfType<UI_Coin_Manager>()->_local_coin, coins);
    ASSERT_TRUE(game->Click("Btn_Result"));
    FinishChange();
    EXPECT_EQ(ActiveScene(), "Zoo");
    const nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Mirelund_Box"], nlohmann::json(dug));
    EXPECT_EQ(saved["My_Coin"], coins);
}

std::vector<RunCase> RunCases() {
    std::vector<RunCase> cases;
    for (const Habit& habit : {kStraightDigger, kOffCentreSlowWalker, kFastWanderer, kFlicker}) {
        for (const std::uint32_t seed : {6u, 7u, 12u, 55u, 101u})
            cases.push_back({seed, habit, 0});
        for (int area = 1; area <= 3; ++area) {
            for (const std::uint32_t seed : {3u, 8u, 21u})
                cases.push_back({seed + static_cast<std::uint32_t>(area), habit, area});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Players, WholeRunTest, ::testing::ValuesIn(RunCases()), [](const auto& info) {
    return fmt::format("{}_Area{}_{}", info.param.habit.name, info.param.area, info.param.seed);
});

}  // namespace
