#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "foundation/Character_Message_Manager.h"
#include "stage/Coin_Manager.h"
#include "stage/Mirelund_Car.h"
#include "stage/Result_Manager.h"
#include "tests/stage/TansakuFixture.h"

namespace {

using stagetest::TansakuTest;

// Also the maximum shown in "20/20". Expected values are written as differences from it, so
// kStartStamina - 1 means that one hit has been paid.
constexpr int kStartStamina = 20;

TEST_F(TansakuTest, TheRunStartsStandingOnThePlainTopRowWithFullStaminaAndTheRopes) {
    WaitToStand();
    EXPECT_TRUE(player->_ugoki);
    EXPECT_NEAR(PlayerY(), 3.0f + 0.45f + 0.4f, 0.05f);
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina);
    ASSERT_NE(stage->_text_nawa_cnt.get(), nullptr);
    EXPECT_EQ(stage->_text_nawa_cnt->text, "× 2");
    ASSERT_NE(player->_text_tairyoku.get(), nullptr);
    EXPECT_EQ(player->_text_tairyoku->text, "20/20");
    EXPECT_EQ(stage->cell_total(), 7 * (12 + 6));
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(stage->cell_kinds()[static_cast<std::size_t>(column)], 1);
    // Standing still moves neither the camera nor the ring.
    game->Step(120);
    EXPECT_EQ(stage->first_cell(), 0);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Main Camera")->transform().localPosition.y, 0.0f);
}

TEST_F(TansakuTest, TheCellTemplateStaysOffTheFieldAndOutOfThePhysics) {
    engine::GameObject* original = stage->_iceObj.get();
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->activeInHierarchy());
    for (auto* box : original->GetComponentsInChildren<engine::BoxCollider2D>(true))
        EXPECT_FALSE(box->isActiveAndEnabled());
    ASSERT_FALSE(stage->cells().empty());
    EXPECT_TRUE(Cell(0, 0)->gameObject()->activeInHierarchy());
}

TEST_F(TansakuTest, ADownwardStrokeEntersDrillModeAndTheFirstHitFollowsOnceTheCounterPassesTheThreshold) {
    LayColumn({1, 1, 1});
    WaitToStand();
    Press();
    Stroke({0.0f, -30.0f});
    EXPECT_TRUE(player->_hit_down);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseDrillDown);
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina);

    // One frame's time a sample: twelve samples reach 0.2 but do not pass it.
    Hold(11);
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina);
    EXPECT_FALSE(Cell(0, 3)->spent());
    Hold(2);
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina - 1);
    EXPECT_TRUE(Cell(0, 3)->spent());
    EXPECT_EQ(stage->cell_kinds()[3], 0);
    Release();
    EXPECT_FALSE(player->_hit_down);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseStand);
}

TEST_F(TansakuTest, ThePlayerFallsIntoTheDrilledHoleAndStandsAgain) {
    LayColumn({1, 1, 1});
    WaitToStand();
    const float top = PlayerY();
    DrillOneHit();
    ASSERT_TRUE(Cell(0, 3)->spent());
    game->Step(2);
    // _ugoki is false in the air and true again after landing, which is why other tests use it as
    // the landing signal.
    EXPECT_FALSE(player->_ugoki);
    WaitToStand(60);
    EXPECT_TRUE(player->_ugoki);
    // One row lower is 0.9 down. The checks after it make sure that the fall's speed is gone and
    // that the player has not drifted out of its column.
    EXPECT_NEAR(PlayerY(), top - 0.9f, 0.05f);
    EXPECT_LT(std::fabs(player->rb2d->velocity().y), 0.5f);
    EXPECT_NEAR(PlayerX(), 0.0f, 0.05f);
}

TEST_F(TansakuTest, ABurstBlockIsNoDrillTargetWhileThePlayerFallsPastIt) {
    // A coin block over a deep, wide hole: the drill stays on through the whole fall, and no side
    // block passes by to restart its counter.
    LayColumn({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    for (int row = 1; row <= 10; ++row) {
        Lay(row, 2, 0);
        Lay(row, 4, 0);
    }
    WaitToStand();
    Press();
    Stroke({0.0f, -30.0f});
    Hold(13);
    ASSERT_TRUE(Cell(0, 3)->spent());
    ASSERT_EQ(player->_tairyoku_cnt, kStartStamina - 1);
    int frames = 0;
    while (!player->_ugoki && frames++ < 120)
        game->Move(finger);
    ASSERT_TRUE(player->_ugoki) << "never landed";
    ASSERT_GT(frames, 13 * kFramesPerSample) << "the fall should outlast a drill step";
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina - 1);
    EXPECT_FALSE(Cell(11, 3)->spent());
    EXPECT_EQ(Cell(11, 3)->_taikyu, 1);
    // The camera followed and moved the broken top row to the bottom on the way: nothing there
    // was drilled either.
    EXPECT_GT(stage->first_cell(), 0);
    EXPECT_EQ(
        Cell(0, 3)->_taikyu,
        My_Date_Constants::Stage_Date::Ice_Taikyu[static_cast<std::size_t>(std::min(Cell(0, 3)->_syu, 9))]);
    Release();
}

TEST_F(TansakuTest, DrillingPlainIceAtStaminaOneExhaustsAndEndsTheRun) {
    LayColumn({1, 1, 1});
    WaitToStand();
    // The first argument is added to the stamina: 20 - 19 = 1. The next plain block then takes the
    // last point.
    player->Tairyoku_Hit(-(kStartStamina - 1), false, 1);
    ASSERT_EQ(player->_tairyoku_cnt, 1);
    player->_ad_tairyoku = true;  // the seller has been and gone: exhaustion ends the run
    Press();
    Stroke({0.0f, -30.0f});
    Hold(13);
    EXPECT_EQ(player->_tairyoku_cnt, 0);
    EXPECT_TRUE(keys->Get_Game_Stop());
    EXPECT_TRUE(stage->ending());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
    EXPECT_EQ(player->_text_tairyoku->text, "0/20");
    // Locked: strokes no longer reach the player.
    const float y = PlayerY();
    Stroke({-90.0f, 0.0f});
    EXPECT_FLOAT_EQ(player->direction_X, 0.0f);
    // The same wait after which the exit button test finds the result screen open.
    game->StepSeconds(2.6f);
    EXPECT_TRUE(game->LogContains("the run has ended"));
    EXPECT_LE(PlayerY(), y);
}

TEST_F(TansakuTest, ARiceBallAtStaminaZeroFeedsWithoutExhausting) {
    LayColumn({8, 1, 1});
    WaitToStand();
    player->Tairyoku_Hit(-kStartStamina, false, 1);
    ASSERT_EQ(player->_tairyoku_cnt, 0);
    Press();
    Stroke({0.0f, -30.0f});
    Hold(13);
    // An empty stamina has no point to give for the hit, so the count stays at 0 and the meal's 4
    // make it 4, not 3. A plain block drilled at this stamina would exhaust the player instead.
    EXPECT_EQ(player->_tairyoku_cnt, 4);
    EXPECT_FALSE(stage->ending());
    EXPECT_FALSE(keys->Get_Game_Stop());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseEat);
    Release();
}

TEST_F(TansakuTest, ACoinBlocksCoinFallsIntoTheHoleAndThePlayerLandingOnItCollectsIt) {
    LayColumn({5, 1, 1});
    WaitToStand();
    const int coins = SaveData::Instance().My_Coin;
    const float top = PlayerY();
    DrillOneHit();
    ASSERT_TRUE(Cell(0, 3)->spent());
    game->StepSeconds(1.5f);
    EXPECT_EQ(SaveData::Instance().My_Coin, coins + 10);
    // It stands on the block, not on a coin.
    EXPECT_TRUE(player->_ugoki);
    // Naming the row 1 cell shows that the coin neither carried the player nor was taken for the
    // ground.
    EXPECT_EQ(player->Block_Under(), Cell(1, 3)->gameObject());
    EXPECT_NEAR(PlayerY(), top - 0.9f, 0.12f);
}

TEST_F(TansakuTest, ACoinUnderTheMiddleOfTheBodyIsCollectedAndNeverHoldsThePlayerUp) {
    WaitToStand();
    const int coins = SaveData::Instance().My_Coin;
    // Between the side sensors, where the feet are: only the body itself touches it.
    engine::GameObject* coin =
        engine::Resources::Instantiate(*Cell(0, 3)->_coin_Pre, stage->_stage_Ice_Gloop.get());
    coin->transform().localPosition = {0.05f, PlayerY() - 0.3f, -1.0f};
    coin->SetActive(true);
    game->Step(3);
    EXPECT_EQ(SaveData::Instance().My_Coin, coins + 10);
    // The height is still that of standing on the top row, so touching the coin pays without
    // pushing the body up.
    EXPECT_NEAR(PlayerY(), 3.0f + 0.45f + 0.4f, 0.1f);
}

TEST_F(TansakuTest, ThePoseShowsTheMealForAMomentThenFollowsTheDrillThatGoesOn) {
    LayColumn({8, 1, 1});
    WaitToStand();
    Press();
    Stroke({0.0f, -30.0f});
    Hold(13);
    ASSERT_TRUE(Cell(0, 3)->spent());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseEat);
    // The pose is looked at 4 and then 12 samples after the first hold, so the meal has to end
    // between the two while the drill stays on throughout.
    Hold(4);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseEat) << "the meal is shown a moment";
    Hold(8);
    EXPECT_TRUE(player->_hit_down);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseDrillDown) << "the finger still drills";
    Release();
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseStand);
}

// One row of the language table: the number of the language and the two labels expected on the
// stage.
struct LabelCase {
    int language;
    const char* stamina;
    const char* exit;
};

class TansakuLanguageTest : public TansakuTest, public ::testing::WithParamInterface<LabelCase> {
  protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the language is already chosen
    // when the scene is set up.
    TansakuLanguageTest() { language = GetParam().language; }
};

TEST_P(TansakuLanguageTest, TheStagesLabelsSpeakThePlayersLanguage) {
    // The label is looked up below its holder, so that "Text" means the one inside "Btn_Exit" and
    // not another object of the same name.
    const auto text = [](const char* holder, const char* label) {
        return engine::GameObject::Find(holder)->FindChild(label)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text("Tairyoku", "Text_Title"), GetParam().stamina);
    EXPECT_EQ(text("Btn_Exit", "Text"), GetParam().exit);
}

INSTANTIATE_TEST_SUITE_P(Languages, TansakuLanguageTest,
                         ::testing::Values(LabelCase{0, "体力", "退出"}, LabelCase{1, "Stamina", "Exit"},
                                           LabelCase{2, "พลังกาย", "ออก"}),
                         [](const auto& info) { return std::to_string(info.param.language); });

// Two strokes in a row show that the walk remembers its speed. A stroke of 30 walks at 0.15 by
// itself, but after a 60 in the same direction it keeps 0.35. Turning round starts afresh: 60 to
// the left and then 30 to the right gives 0.15 to the right.
struct WalkCase {
    const char* name;
    float first;   // stroke of the first sample (x, reference pixels; negative is a stroke to the left)
    float second;  // the next sample's stroke
    // Expected direction_X: negative is left, and the size is 0.15 for a slow walk, 0.35 for a
    // fast one and 0 for standing.
    float direction;
    int pose;
};

class TansakuWalkTest : public TansakuTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TansakuWalkTest, SidewaysStrokesWalkAndAFastWalkStaysFast) {
    const WalkCase& c = GetParam();
    WaitToStand();
    const float x = PlayerX();
    Press();
    Stroke({c.first, 0.0f});
    Stroke({c.second, 0.0f});
    EXPECT_FLOAT_EQ(player->direction_X, c.direction);
    EXPECT_EQ(player->_anime_ugoki, c.pose);
    EXPECT_FALSE(player->_hit_down);
    // scroll 10: 1.5 or 3.5 units a second, sideways only (the floor's friction takes a little).
    const float from = PlayerX();
    const float y = PlayerY();
    Hold(5);
    // Five samples of kFramesPerSample frames at 60 frames a second give the time walked.
    // Direction 0.15 should come out at 1.5 units a second, give or take 0.1 + 0.15 = 0.25, and
    // direction 0.35 at 3.5, give or take 0.45.
    const float speed = (PlayerX() - from) / (5.0f * kFramesPerSample / 60.0f);
    EXPECT_NEAR(speed, 10.0f * c.direction, 0.1f + std::fabs(c.direction));
    EXPECT_NEAR(PlayerY(), y, 0.02f);
    EXPECT_EQ(PlayerX() < x, c.direction < 0.0f);
    // Exact equality is meant: with direction 0 the player must not have moved at all since before
    // the press.
    EXPECT_EQ(PlayerX() == x, c.direction == 0.0f);
    Release();
    EXPECT_FLOAT_EQ(player->direction_X, 0.0f);
}

// A stroke to the left moves the pointer left, which the samples read as positive move_x.
INSTANTIATE_TEST_SUITE_P(Strokes, TansakuWalkTest,
                         ::testing::Values(WalkCase{"FastLeftStaysFast", -60.0f, -30.0f, -0.35f, 5},
                                           WalkCase{"FastRightStaysFast", 60.0f, 30.0f, 0.35f, 6},
                                           WalkCase{"SlowLeft", -30.0f, -30.0f, -0.15f, 5},
                                           WalkCase{"SlowRight", 30.0f, 30.0f, 0.15f, 6},
                                           WalkCase{"FastLeftThenSlowRight", -60.0f, 30.0f, 0.15f, 6},
                                           WalkCase{"TinyStrokeStandsStill", 10.0f, -10.0f, 0.0f, 1}),
                         [](const auto& info) { return info.param.name; });

// A window of any shape shows the field scaled to fit, with bars beside or above it; a stroke is
// measured on the field, so the same stroke walks and drills alike in every window.
struct WindowCase {
    const char* name;
    engine::Vector2 pixels;
};

// GoogleTest finds PrintTo through the type of its argument, so it has to stay in the namespace of
// WindowCase. Failures then show the name and size instead of raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name << " " << c.pixels.x << " x " << c.pixels.y;
}

class TansakuWindowTest : public TansakuTest, public ::testing::WithParamInterface<WindowCase> {
  protected:
    void SetUp() override {
        // The size has to be set before the base SetUp runs, or the scene would start with the
        // fixture's default window.
        screen = GetParam().pixels;
        TansakuTest::SetUp();
    }
};

TEST_P(TansakuWindowTest, StrokesOnTheFieldReadTheSameWhateverTheWindowsSize) {
    LayColumn({1, 1, 1});
    WaitToStand();
    Press();
    // A stroke of 20 walks, while the walking cases show that 10 does not. A stroke measured at
    // half its length in some window would therefore fail here.
    Stroke({-20.0f, 0.0f});
    EXPECT_FLOAT_EQ(player->direction_X, -0.15f) << "a slow stroke to the left";
    Stroke({60.0f, 0.0f});
    EXPECT_FLOAT_EQ(player->direction_X, 0.35f) << "a fast stroke to the right";
    Stroke({0.0f, -20.0f});
    EXPECT_TRUE(player->_hit_down) << "a short downward stroke";
    // Ten is too short to walk, so it does not end the drill as a stroke of 60 to the side does.
    Stroke({10.0f, 0.0f});
    EXPECT_TRUE(player->_hit_down) << "a small sideways wobble keeps drilling";
    Release();
}

TEST_P(TansakuWindowTest, TheFieldIsBoxedLikeTheScreensOfEveryOtherShape) {
    game->Step(2);
    const engine::Camera* view = engine::Camera::main();
    ASSERT_NE(view, nullptr);
    const engine::Rect shown = view->pixelRect();
    // In a window of 1920 x 1080 the height is the limit: the field is 1080 high and 1080 * 640 /
    // 1136, about 608, wide, which leaves a bar of about 656 on each side. In one of 640 x 1600
    // the field is 1136 high, with 232 above and below.
    EXPECT_NEAR(shown.width / shown.height, 640.0f / 1136.0f, 0.01f);
    EXPECT_NEAR(shown.x + shown.width / 2, GetParam().pixels.x / 2, 1.0f) << "centred";
    EXPECT_NEAR(shown.y + shown.height / 2, GetParam().pixels.y / 2, 1.0f);
    // Both outer columns of the seven stand inside the view.
    const float camX = view->gameObject()->transform().localPosition.x;
    // The view reaches 5.68 up and down from its middle, so it reaches 5.68 * 640 / 1136 = 3.2 to
    // each side. The tested points at 3.1 lie just within that.
    for (const float side : {-1.0f, 1.0f}) {
        const engine::Vector3 edge = view->WorldToScreenPoint({camX + side * 3.1f, 0.0f, 0.0f});
        EXPECT_GE(edge.x, shown.x);
        EXPECT_LE(edge.x, shown.x + shown.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TansakuWindowTest,
                         ::testing::Values(WindowCase{"Reference", {640.0f, 1136.0f}},
                                           WindowCase{"SmallWindow", {480.0f, 852.0f}},
                                           WindowCase{"WideWindow", {1920.0f, 1080.0f}},
                                           WindowCase{"TallWindow", {640.0f, 1600.0f}},
                                           WindowCase{"LargeWideWindow", {2560.0f, 1600.0f}}),
                         [](const auto& info) { return info.param.name; });

// The window loses the focus (or the game is sent away) with the finger down: the button may come
// up in another window, so the game takes the finger as lifted and the pointer's later wandering
// walks and drills nothing.
struct AwayCase {
    const char* name;
    bool focus;  // the focus goes, or the game is paused
};

void PrintTo(const AwayCase& c, std::ostream* out) {
    *out << c.name;
}

class TansakuAwayTest : public TansakuTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TansakuAwayTest, LeavingTheGameWithTheFingerDownLiftsIt) {
    LayColumn({1, 1, 1});
    WaitToStand();
    Press();
    Stroke({0.0f, -30.0f});
    ASSERT_TRUE(player->_hit_down);
    // The game is left and entered again at once, with no Release between, so only the leaving
    // itself can have lifted the finger.
    if (GetParam().focus) {
        game->SetFocus(false);
        game->SetFocus(true);
    } else {
        game->SetPaused(true);
        game->SetPaused(false);
    }
    EXPECT_FALSE(player->_hit_down);
    EXPECT_FALSE(keys->_move_chk);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseStand);
    const int stamina = player->_tairyoku_cnt;
    const float x = PlayerX();
    Stroke({-60.0f, 0.0f});
    // Twenty samples are more than a hit needs, so unchanged stamina shows that the drill did not
    // take up again, just as the unchanged x shows it for the walk.
    Hold(20);
    EXPECT_FLOAT_EQ(player->direction_X, 0.0f);
    EXPECT_EQ(player->_tairyoku_cnt, stamina);
    EXPECT_NEAR(PlayerX(), x, 0.01f);
    Release();
}

INSTANTIATE_TEST_SUITE_P(Away, TansakuAwayTest,
                         ::testing::Values(AwayCase{"FocusLost", true}, AwayCase{"Paused", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TansakuTest, InDrillModeASidewaysStrokeLeavesItAndWalksInTheSameSample) {
    WaitToStand();
    Press();
    Stroke({0.0f, -30.0f});
    ASSERT_TRUE(player->_hit_down);
    Stroke({-60.0f, 0.0f});
    EXPECT_FALSE(player->_hit_down);
    EXPECT_FLOAT_EQ(player->direction_X, -0.35f);
    Release();
}

TEST_F(TansakuTest, SidewaysDrillingHitsOnlyABlockASideSensorTouchesNow) {
    // A pit three cells wide in the top row: the player drops into its middle.
    for (int column = 1; column <= 5; ++column) {
        // Row 0 keeps a block only in columns 1 and 5, and row 1 is the floor. From the middle,
        // column 3, the player reaches neither wall.
        Lay(0, column, column == 1 || column == 5 ? 1 : 0);
        Lay(1, column, 1);
    }
    WaitToStand(60);
    ASSERT_FALSE(player->_hit_left);
    Press();
    // Walks left until the side sensor touches the wall. After 12 strokes the loop gives up, and
    // the assertion below reports it instead of the test hanging.
    for (int i = 0; i < 12 && !player->_hit_left; ++i)
        Stroke({-60.0f, 0.0f});
    ASSERT_TRUE(player->_hit_left);
    // Noted once the walk has reached the block, so the comparison at the end covers only what
    // happens after the player has left it.
    const int touchedHits = Cell(0, 1)->_taikyu;
    Release();
    // Back to the middle column, out of the block's reach, then a finger that barely moves.
    Press();
    for (int i = 0; i < 12 && PlayerX() < -0.3f; ++i)
        Stroke({60.0f, 0.0f});
    Release();
    // These frames let the player come to rest on the column's centre at x = 0. Only then is it
    // clear that the sensor no longer touches the wall.
    game->Step(20);
    ASSERT_FALSE(player->_hit_left);
    ASSERT_NEAR(PlayerX(), 0.0f, 0.01f) << "the player settles on the middle column";
    const int stamina = player->_tairyoku_cnt;
    Press();
    // Held without a stroke for longer than a hit takes. If the drill still remembered the earlier
    // contact, a point of stamina or of the block's durability would be gone.
    Hold(20);
    Release();
    EXPECT_EQ(player->_tairyoku_cnt, stamina);
    EXPECT_EQ(Cell(0, 1)->_taikyu, touchedHits);
    EXPECT_FALSE(Cell(0, 1)->spent());
}

TEST_F(TansakuTest, AgainstASideBlockASmallDragDrillsItWithTheWalkingDirection) {
    // A pit one cell wide with a kind 1 block on the left and a kind 2 block on the right. The
    // right-hand one is the block that gets drilled.
    Lay(0, 2, 1);
    Lay(0, 3, 0);
    Lay(1, 3, 1);
    Lay(0, 4, 2);
    WaitToStand(60);
    ASSERT_TRUE(player->_hit_right);
    Press();
    Hold(14);
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseDrillRight);
    EXPECT_EQ(player->_tairyoku_cnt, kStartStamina - 1);
    // A kind 2 block outlasts the first hit: the hit costs one point of stamina, leaves one more
    // hit to go and shows the crack.
    EXPECT_EQ(Cell(0, 4)->_taikyu, 1);
    EXPECT_TRUE(Cell(0, 4)->_iceHibi->enabled());
    // The player has not walked since the last release: the hit goes with direction 0, so the crack
    // and the spray face down, not sideways.
    EXPECT_FLOAT_EQ(player->direction_X, 0.0f);
    EXPECT_FLOAT_EQ(Cell(0, 4)->_iceHibi->transform().localRotationZ, 0.0f);
    EXPECT_FLOAT_EQ(Cell(0, 4)->_particle->transform().localRotationZ, 45.0f);
    Release();
}

TEST_F(TansakuTest, ABackgroundStripStillInViewStaysAndTheNextRecycledRowTriesAgain) {
    const int top = stage->top_strip();
    const int strips = static_cast<int>(stage->_haikeiObj.size());
    engine::GameObject* strip = stage->_haikeiObj[static_cast<std::size_t>(top)].get();
    const engine::GameObject* before =
        stage->_haikeiObj[static_cast<std::size_t>((top + strips - 1) % strips)].get();
    const float y = strip->transform().localPosition.y;
    ASSERT_TRUE(stage->_haikeiSprite[static_cast<std::size_t>(top)]->isVisible());
    stage->haikei_set();
    EXPECT_EQ(stage->top_strip(), top);
    EXPECT_FLOAT_EQ(strip->transform().localPosition.y, y);

    // Once the camera has gone on below it, the same strip moves under the last one.
    engine::GameObject::Find("Main Camera")->transform().localPosition.y = y - 20.0f;
    ASSERT_FALSE(stage->_haikeiSprite[static_cast<std::size_t>(top)]->isVisible());
    stage->haikei_set();
    EXPECT_EQ(stage->top_strip(), (top + 1) % strips);
    EXPECT_FLOAT_EQ(strip->transform().localPosition.y,
                    before->transform().localPosition.y - stage->strip_height());
}

TEST_F(TansakuTest, AFastFallIsFollowedInTenthOfASecondStepsWithAtMostOneRowEach) {
    LetThePlayerSink();
    stage->Stream_Front(std::vector<int>(210, 1));
    const engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    constexpr int kStepFrames = 6;  // 0.1 s at 60 frames a second
    int recycled = 0;
    int lastRecycleFrame = -kStepFrames;
    constexpr int kFrames = 120;
    for (int frame = 0; frame < kFrames; ++frame) {
        player->transform().localPosition.y -= 0.5f;  // far faster than the camera's steps
        const int before = stage->first_cell();
        game->Step();
        if (stage->first_cell() == before) continue;
        ++recycled;
        EXPECT_EQ(stage->first_cell(), (before + 7) % stage->cell_total()) << "one row, frame " << frame;
        EXPECT_GE(frame - lastRecycleFrame, kStepFrames - 1) << "one row a completed step, frame " << frame;
        lastRecycleFrame = frame;
    }
    EXPECT_LE(recycled, kFrames / kStepFrames + 1);
    EXPECT_GE(recycled, kFrames / kStepFrames / 2) << "the camera should keep stepping down";
    // Each step aims 2 units below where the player was when it began, so the view keeps up with the fall
    // while the ring goes on a row at a time.
    EXPECT_NEAR(camera->transform().localPosition.y, PlayerY(), 3.5f);
}

TEST_F(TansakuTest, TheRingRecyclesRowsAsTheCameraDescendsAndStopsAtTheBottom) {
    LetThePlayerSink();
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    engine::GameObject* mask = camera->FindChild("Mask");
    CameraController* follow = stage->_cameraController.get();
    // Three more plain rows than any generated run is short of, so that the ring wraps once.
    stage->Stream_Front(std::vector<int>(21, 1));
    std::vector<int> stream = stage->stream();
    std::size_t consumed = 0;
    int expectedStart = 0;
    int recycled = 0;
    float lastCameraY = camera->transform().localPosition.y;
    for (int frame = 0; frame < 60 * 60 && follow->_camera_move; ++frame) {
        player->transform().localPosition.y -= 0.08f;
        const int before = stage->first_cell();
        game->Step();
        EXPECT_LE(camera->transform().localPosition.y, lastCameraY + 1e-4f) << "the camera never moves up";
        lastCameraY = camera->transform().localPosition.y;
        if (stage->first_cell() == before) continue;
        // One row a completed camera step, refilled from the front of the stream, wrapping at the end.
        ++recycled;
        EXPECT_EQ(before, expectedStart);
        for (int j = before; j < before + 7 && consumed < stream.size(); ++j)
            EXPECT_EQ(stage->cell_kinds()[static_cast<std::size_t>(j)], stream[consumed++]) << "cell " << j;
        expectedStart = (before + 7) % stage->cell_total();
        EXPECT_EQ(stage->first_cell(), expectedStart);
        EXPECT_EQ(stage->stream().size(), stream.size() - consumed);
    }
    EXPECT_FALSE(follow->_camera_move);
    EXPECT_EQ(recycled, static_cast<int>(stream.size() - 35) / 7);
    EXPECT_GT(recycled, stage->cell_total() / 7) << "the ring should have wrapped";
    EXPECT_EQ(stage->stream().size(), 35u);
    EXPECT_NE(std::find(stage->cell_kinds().begin(), stage->cell_kinds().end(), 7),
              stage->cell_kinds().end());
    // The background strips were moved down behind the view: together they still cover it.
    const float cameraY = camera->transform().localPosition.y;
    std::vector<float> tops;
    for (const auto& strip : stage->_haikeiObj)
        tops.push_back(strip->transform().localPosition.y + stage->strip_height() / 2);
    std::sort(tops.begin(), tops.end());
    for (std::size_t i = 1; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i] - tops[i - 1], stage->strip_height(), 1e-3f);
    EXPECT_GE(tops.back(), cameraY + 5.68f);
    EXPECT_LE(tops.front() - stage->strip_height(), cameraY - 5.68f);
    // The bottom is in view: the camera stays and the darkness slides away over three seconds.
    const float stopped = camera->transform().localPosition.y;
    const int start = stage->first_cell();
    game->StepSeconds(1.0f);
    EXPECT_GT(mask->transform().localPosition.y, -10.0f);
    for (int frame = 0; frame < 180; ++frame) {
        player->transform().localPosition.y -= 0.08f;
        game->Step();
    }
    EXPECT_FLOAT_EQ(camera->transform().localPosition.y, stopped);
    EXPECT_EQ(stage->first_cell(), start);
    EXPECT_NEAR(mask->transform().localPosition.y, -10.0f, 1e-3f);
}

TEST_F(TansakuTest, TheExitButtonAsksFirstAndEndsTheRunOnYes) {
    WaitToStand();
    ASSERT_TRUE(game->Click("Btn_Exit"));
    EXPECT_FALSE(stage->ending());
    ASSERT_TRUE(game->Click("Btn_Message1"));  // "No": the run goes on
    EXPECT_FALSE(stage->ending());
    EXPECT_FALSE(keys->Get_Game_Stop());

    ASSERT_TRUE(game->Click("Btn_Exit"));
    ASSERT_TRUE(game->Click("Btn_Message0"));
    EXPECT_TRUE(stage->ending());
    EXPECT_TRUE(keys->Get_Game_Stop());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
    // Answering yes locks the input and changes the pose at once, but the result screen opens only
    // after a delay.
    EXPECT_FALSE(stage->_result_Manager->opened());
    game->StepSeconds(2.6f);
    EXPECT_TRUE(stage->_result_Manager->opened());
}

TEST_F(TansakuTest, WithoutAMessageBoxTheExitButtonLeavesTheRunGoing) {
    WaitToStand();
    Character_Message_Manager* box = engine::GameObject::FindObjectOfType<Character_Message_Manager>();
    ASSERT_NE(box, nullptr);
    engine::GameObject::Destroy(box);
    // The stage holds its own reference to the box, so that is cleared along with the object. A
    // frame then passes before the search has to come back empty.
    stage->_character_Message_Manager = {};
    game->Step();
    ASSERT_EQ(engine::GameObject::FindObjectOfType<Character_Message_Manager>(), nullptr);

    ASSERT_TRUE(game->Click("Btn_Exit"));
    game->StepSeconds(3.0f);
    EXPECT_FALSE(stage->ending());
    EXPECT_FALSE(keys->Get_Game_Stop());
    EXPECT_FALSE(stage->_result_Manager->opened());
    EXPECT_TRUE(game->LogContains("the exit button does nothing"));
}

TEST_F(TansakuTest, TheSellersRopeRewardRaisesTheRopeCount) {
    stage->gameObject()->SendMessage("Ad_Nawa_Get");
    EXPECT_EQ(stage->ropes(), 3);
    EXPECT_EQ(stage->_text_nawa_cnt->text, "× 3");
}

TEST_F(TansakuTest, TheRunEndsOnceWhenEndingsMeet) {
    WaitToStand();
    // Both endings are asked for without a frame between them. The first one wins, so the pose
    // stays that of leaving and does not become that of the treasure.
    stage->Tairyoku_Nashi_End();
    stage->Takara_End();
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
    // Long enough for either ending, as the treasure takes about three seconds to open the result;
    // a second ending would have been logged by now.
    game->StepSeconds(3.5f);
    int endings = 0;
    for (const auto& line : game->logLines())
        endings += line.text.find("the run has ended") != std::string::npos ? 1 : 0;
    EXPECT_EQ(endings, 1);
}

}  // namespace

namespace {

// What a placeholder picture shows: the last part of its name.
std::string Drawn(const std::string& picture) {
    // A name without a slash comes back whole: rfind then returns npos, and npos + 1 wraps round
    // to 0.
    return picture.substr(picture.rfind('/') + 1);
}

}  // namespace

TEST_F(TansakuTest, TheResultsTrucksCarryEachRescuedPersonAsAFigureAndTheAnimalsAsIce) {
    Result_Manager* result = stage->_result_Manager.get();
    result->Syoki_Set({113}, {0, 7, 20});
    std::vector<std::string> carried;
    for (int truck = 0; truck < 4; ++truck) {
        game->StepSeconds(truck == 0 ? 1.05f : 2.0f);
        const engine::GameObject* newest = result->_target_obj->children().back();
        carried.push_back(newest->GetComponent<Mirelund_Car>()->_zoo->sprite);
    }
    ASSERT_EQ(carried.size(), 4u);
    // The animal rides as its whole block of ice, the people as figures.
    EXPECT_EQ(carried[0], stage->_zoo_Sprite_Manager->ZooSpriteP(113));
    EXPECT_EQ(carried[0].rfind("Zoo/110/", 0), 0u);
    for (std::size_t i = 1; i < carried.size(); ++i)
        EXPECT_EQ(Drawn(carried[i]), "☺") << carried[i];
}
