/*
 * Checks that the player comes to rest on the centre of a column, whatever strokes moved it, and
 * that its drill then reaches the block below. The parameterised test replays recorded pointer
 * scripts frame by frame through the game's input queue, waits for the player to settle and then
 * drills once. The remaining tests place the player or break a block directly, to check the slide
 * to the nearest column, the drop into a hole and the stop at the side walls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "stage/Ice.h"
#include "tests/stage/TansakuFixture.h"

namespace {

using engine::InputEvent;
using stagetest::TansakuTest;

// One pointer event of a script, as the app's --input takes it: at `frame`, down, move or up at
// (x, y) reference units.
struct Touch {
    int frame;
    InputEvent::Type type;
    float x;
    float y;
};
constexpr auto kDown = InputEvent::Type::PointerDown;
constexpr auto kMove = InputEvent::Type::PointerMove;
constexpr auto kUp = InputEvent::Type::PointerUp;

struct Play {
    const char* name;
    // Passed to the fixture before the stage is set up, so that a script is replayed with the same
    // seed on each run.
    std::uint32_t seed;
    std::vector<Touch> touches;
};
// GoogleTest finds this overload by the argument's type and uses it to print the parameter when a
// test fails.
void PrintTo(const Play& play, std::ostream* out) {
    *out << play.name << " (seed " << play.seed << ")";
}

// A stroke from (x, y) by (dx, dy) spread over `samples` 0.05-second samples, starting at `frame`.
std::vector<Touch> Stroke(int frame, float x, float y, float dx, float dy, int samples, int holdFrames) {
    // Samples are three frames apart, which is 0.05 seconds at 60 frames a second. Stroke(60, 320,
    // 500, 40, 0, 2, 8) gives down at frame 60, moves to x 340 at 63 and 360 at 66, and up at 74.
    std::vector<Touch> touches{{frame, kDown, x, y}};
    for (int i = 1; i <= samples; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(samples);
        touches.push_back({frame + 3 * i, kMove, x + dx * share, y + dy * share});
    }
    touches.push_back({frame + 3 * samples + holdFrames, kUp, x + dx, y + dy});
    return touches;
}

// The parts are appended as given and not sorted, so they must come in frame order: Replay waits
// at the first event that is not yet due.
std::vector<Touch> Joined(std::initializer_list<std::vector<Touch>> parts) {
    std::vector<Touch> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What new players did: a little off-centre, short and long walks, stops between two columns,
// drills started at once after a walk.
const std::vector<Play> kPlays{
    {"StopOffCentreThenDrillThenWalk",
     7,
     {{60, kDown, 320, 500},
      {63, kMove, 300, 500},
      {74, kUp, 300, 500},
      {120, kDown, 320, 500},
      {124, kMove, 320, 470},
      {127, kMove, 320, 440},
      {600, kUp, 320, 440},
      {650, kDown, 320, 500},
      {653, kMove, 200, 500},
      {800, kUp, 200, 500}}},
    {"SlowWalkLeftStopsBetweenColumns", 12,
     Joined({Stroke(60, 320, 500, 40, 0, 2, 8), Stroke(120, 320, 500, 0, -40, 2, 400)})},
    {"FastWalkRightThenDrillAtOnce", 55,
     Joined({Stroke(60, 320, 500, -160, 0, 2, 10), Stroke(110, 320, 500, 0, -40, 2, 300)})},
    {"DiagonalStrokeOffCentre", 11, Joined({Stroke(60, 300, 520, -30, -60, 3, 500)})},
    {"FlicksBothWaysAndDigs", 7,
     Joined({Stroke(60, 320, 500, 30, 0, 1, 4), Stroke(90, 320, 500, -70, 0, 1, 6),
             Stroke(130, 320, 500, 25, 0, 1, 2), Stroke(170, 320, 500, 0, -30, 1, 420),
             Stroke(640, 320, 500, -20, 0, 1, 9), Stroke(700, 320, 500, 0, -30, 1, 300)})},
};

class PlayerGridTest : public TansakuTest, public ::testing::WithParamInterface<Play> {
  protected:
    // The constructor runs before SetUp, so the seed is in place when the fixture starts.
    PlayerGridTest() { seed = GetParam().seed; }

    void Replay(const std::vector<Touch>& touches) {
        std::size_t next = 0;
        while (next < touches.size()) {
            // Every event due by now is queued before the step. Comparing with <= also sends
            // events whose frame has already passed, so none is skipped if the game has run ahead
            // of the script's start.
            while (next < touches.size() && touches[next].frame <= game->frame()) {
                const Touch& touch = touches[next++];
                game->QueuePointer(touch.type, {touch.x, touch.y});
            }
            game->Step();
        }
    }
    // Signed distance from the column centre that the stage gives for the player's position; 0
    // means exactly on it.
    float OffColumn() const { return PlayerX() - stage->Column_X(PlayerX()); }
};

TEST_P(PlayerGridTest, AfterAnyStrokesThePlayerStandsOnAColumnAndItsDrillReachesTheBlockUnderIt) {
    Replay(GetParam().touches);
    game->Step(60);
    ASSERT_TRUE(player->_ugoki) << "hovering at x " << PlayerX() << ", y " << PlayerY();
    EXPECT_NEAR(OffColumn(), 0.0f, 0.02f);
    EXPECT_NEAR(player->rb2d->velocity().y, 0.0f, 0.01f);

    engine::GameObject* under = player->Block_Under();
    ASSERT_NE(under, nullptr);
    Ice* block = under->GetComponent<Ice>();
    ASSERT_NE(block, nullptr);
    // Animal cells, with kinds from 100 up, and unbreakable kind 4 lose no durability when hit, so
    // the check at the end would mean nothing on them.
    ASSERT_TRUE(block->_syu < 100 && block->_syu != 4 && !block->spent())
        << "the table means a breakable block here";
    const int durability = block->_taikyu;
    Press();
    // Inside the test this name finds the fixture's own Stroke, which hides the free function that
    // builds scripts.
    Stroke({0.0f, -30.0f});
    Hold(14);
    Release();
    EXPECT_TRUE(block->spent() || block->_taikyu < durability) << "the drill never reached " << under->name();
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayerGridTest, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TansakuTest, AStopBetweenTwoColumnsSlidesOntoTheNearerOnesCentre) {
    WaitToStand();
    // Columns are 0.9 apart, so the halfway point is 0.45. All three stops lie nearer to the
    // column at 0, the last one by only a hundredth, and must end there.
    for (const float stop : {0.12f, -0.3f, 0.44f}) {
        player->transform().localPosition.x = stop;
        game->Step(20);
        EXPECT_NEAR(PlayerX(), std::fabs(stop) < 0.45f ? 0.0f : 0.9f, 0.01f) << "from " << stop;
        EXPECT_TRUE(player->_ugoki);
    }
}

TEST_F(TansakuTest, ThePlayerWhoseBlockBrokeWhileItRestedOnTheNeighboursCornerDropsIntoTheHole) {
    LayColumn({1, 1, 1});
    WaitToStand();
    // Off-centre towards column 2, whose block the body's edge rests on.
    player->transform().localPosition.x = -0.25f;
    // Column 3 is the middle of seven and lies at x 0, the column nearest to the player, so this
    // is the block that should have carried it.
    Cell(0, 3)->Ice_Destroy();
    const float top = PlayerY();
    game->Step(60);
    EXPECT_TRUE(player->_ugoki);
    EXPECT_NEAR(PlayerX(), 0.0f, 0.01f);
    // The player falls by one cell, which is 0.9, onto the second block of the column.
    EXPECT_NEAR(PlayerY(), top - 0.9f, 0.12f);
}

TEST_F(TansakuTest, TheSideWallsAreNoBlocksAndNeverPressThePlayerOffItsColumn) {
    WaitToStand();
    Press();
    Stroke({120.0f, 0.0f});
    Hold(40);  // a fast walk to the right, far longer than the field is wide
    EXPECT_FALSE(player->_hit_right) << "the wall is no block";
    // The outer column is three steps of 0.9 from the middle one, which gives 2.7.
    EXPECT_NEAR(PlayerX(), 2.7f, 0.02f) << "the walk stops on the outer column's centre";
    Release();
    // A stroke away from the wall walks away from it; nothing is drilled on the way.
    const int stamina = player->_tairyoku_cnt;
    Press();
    Stroke({-30.0f, 0.0f});
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseWalkLeft);
    Hold(6);
    EXPECT_LT(PlayerX(), 2.6f);
    Release();
    // The walk may be released between two columns, so the player gets 30 frames to slide onto one
    // before its position is checked.
    game->Step(30);
    EXPECT_NEAR(PlayerX(), stage->Column_X(PlayerX()), 0.01f);
    EXPECT_EQ(player->_tairyoku_cnt, stamina);
}

}  // namespace
