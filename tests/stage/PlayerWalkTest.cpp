#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "stage/Ice.h"
#include "tests/stage/TansakuFixture.h"
#include "tests/stage/WalkWatch.h"

namespace {

using stagetest::TansakuTest;
using stagetest::WalkWatch;

constexpr int kMiddle = 3;
constexpr float kFast = 60.0f;  // reference pixels a sample: a fast walk
constexpr float kSlow = 20.0f;  // a slow one
// A walk whose way has opened moves on within this many frames.
constexpr int kFewFrames = 6;

// The stage at 60 frames a second with a finger on the field, every frame watched.
class PlayerWalkTest : public TansakuTest {
  protected:
    void Watch(int patience) { watch.emplace(*stage, *player, *keys, patience); }

    void Frame() {
        if (down) {
            game->Move(finger);
        } else {
            game->Step();
        }
        watch->Look(game->frame());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // The press and two still frames: the first (empty) sample.
    void Press() {
        finger = kFinger;
        game->Press(finger);
        watch->Look(game->frame());
        down = true;
        Frames(2);
    }
    // One sample's stroke (x to the right, y upwards, reference pixels).
    void Stroke(engine::Vector2 by) {
        for (int i = 0; i < kFramesPerSample; ++i) {
            finger = finger + by * (1.0f / kFramesPerSample);
            Frame();
        }
    }
    // Holds the finger still until `done`, at most `samples`; true when it came.
    bool HoldUntil(const std::function<bool()>& done, int samples) {
        for (int i = 0; i < samples * kFramesPerSample && !done(); ++i)
            Frame();
        return done();
    }
    void Release() {
        game->Release(finger);
        down = false;
        watch->Look(game->frame());
    }

    // A downward stroke held until the player has dropped through the hole it drilled and stands.
    void DrillDownAndFall() {
        const float from = PlayerY();
        Press();
        Stroke({0.0f, -30.0f});
        ASSERT_TRUE(HoldUntil([&] { return PlayerY() < from - 0.5f && player->_ugoki; }, 40))
            << "the drill never opened the way down";
        Release();
        Frames(10);
    }

    std::string Faults() const { return fmt::format("{}", fmt::join(watch->faults(), "\n")); }

    std::optional<WalkWatch> watch;
    bool down = false;
};

// A drill down released as the player drops, then after `pause` frames a stroke toward a side
// block, held until it breaks and on.
struct SideBreak {
    const char* name;
    std::uint32_t seed;
    // Rows the drilled hole drops the player, laid by the test with breakable side blocks of
    // `sideKind` and floors under them; 0: the field as the run laid it.
    int fallRows;
    int sideKind;
    int pause;
    float stroke;  // reference pixels a sample, negative to the left
};
void PrintTo(const SideBreak& c, std::ostream* out) {
    *out << c.name << " (seed " << c.seed << ")";
}

const std::vector<SideBreak> kSideBreaks{
    {"Seed204FastLeft", 204, 0, 0, 10, -kFast},      {"Seed204FastLeftAtOnce", 204, 0, 0, 0, -kFast},
    {"Seed204SlowRight", 204, 0, 0, 4, kSlow},       {"Seed204SlowLeftLate", 204, 0, 0, 40, -kSlow},
    {"OneRowFastLeft", 7, 1, 1, 0, -kFast},          {"OneRowSlowRight", 7, 1, 2, 10, kSlow},
    {"TwoRowsFastRight", 12, 2, 1, 4, kFast},        {"TwoRowsSlowLeft", 12, 2, 3, 0, -kSlow},
    {"ThreeRowsFastLeft", 55, 3, 2, 20, -kFast},     {"ThreeRowsSlowRight", 55, 3, 1, 0, kSlow},
    {"ThreeRowsFastRightHard", 56, 3, 9, 10, kFast}, {"TwoRowsSlowRightHard", 57, 2, 9, 4, kSlow},
};

class SideBreakTest : public PlayerWalkTest, public ::testing::WithParamInterface<SideBreak> {
  protected:
    SideBreakTest() { seed = GetParam().seed; }

    // The middle column open down `rows` rows onto a floor, with side blocks beside its lowest open
    // cell and floors under them.
    void LayHole(int rows, int sideKind) {
        Lay(0, kMiddle, 1);
        for (int row = 1; row < rows; ++row)
            Lay(row, kMiddle, 0);
        for (const int column : {kMiddle - 1, kMiddle, kMiddle + 1})
            Lay(rows, column, 1);
        for (const int column : {kMiddle - 1, kMiddle + 1})
            Lay(rows - 1, column, sideKind);
    }
};

TEST_P(SideBreakTest, ThePlayerStandsOnTheFloorAndWalksIntoTheSideCellAsSoonAsItsBlockBreaks) {
    const SideBreak& c = GetParam();
    WaitToStand();
    Watch(kFewFrames);
    if (c.fallRows > 0) LayHole(c.fallRows, c.sideKind);
    // Down until the block under the feet breaks, the finger lifted as the player drops.
    const float top = PlayerY();
    Press();
    Stroke({0.0f, -30.0f});
    ASSERT_TRUE(HoldUntil([&] { return !player->_ugoki; }, 20)) << "the drill never opened the way down";
    Release();
    Frames(c.pause);
    Press();
    Stroke({c.stroke, 0.0f});
    ASSERT_TRUE(HoldUntil([&] { return player->_ugoki && PlayerY() < top - 0.5f; }, 40)) << "no landing";
    Frames(WalkWatch::kSettleFrames + 1);
    EXPECT_LE(watch->FloorGap(), WalkWatch::kRestingGap) << "the landed player stands above the floor";

    const float side = c.stroke < 0.0f ? -1.0f : 1.0f;
    const float from = PlayerX();
    Ice* block = watch->BlockAt({from + side * 0.9f, PlayerY()});
    ASSERT_NE(block, nullptr) << "no block beside the player";
    ASSERT_TRUE(block->_syu < 100 && block->_syu != 4) << "kind " << block->_syu << " is no breakable block";

    ASSERT_TRUE(HoldUntil([&] { return block->spent(); }, 80)) << "the side block never broke";
    EXPECT_LE(watch->FloorGap(), WalkWatch::kRestingGap) << "the player drilled sideways above the floor";
    // Through the opened cell at the walk's speed, and a little more.
    const float speed = player->scroll * std::fabs(player->direction_X);
    Frames(static_cast<int>(std::ceil(0.5f / speed * 60.0f)) + kFewFrames);
    EXPECT_GT(side * (PlayerX() - from), 0.45f) << "the player never entered the opened cell";
    Release();
    Frames(30);
    EXPECT_TRUE(watch->faults().empty()) << Faults();
}

INSTANTIATE_TEST_SUITE_P(Strokes, SideBreakTest, ::testing::ValuesIn(kSideBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks from one end of a level row of floor blocks to the other, across all its seams.
struct LevelWalk {
    const char* name;
    std::uint32_t seed;
    int depth;  // empty rows over the floor, under the top row's ceiling; 0: on the top row
    std::vector<float> strokes;
};
void PrintTo(const LevelWalk& c, std::ostream* out) {
    *out << c.name << " (seed " << c.seed << ")";
}

const std::vector<LevelWalk> kLevelWalks{
    {"TopRow", 7, 0, {-kFast, kSlow, kFast, -kSlow}},
    {"OneRowDown", 12, 1, {kSlow, -kFast, kSlow, -kSlow}},
    {"TwoRowsDown", 55, 2, {-kSlow, kFast, -kSlow, kSlow}},
    {"ThreeRowsDown", 204, 3, {kFast, -kSlow, kSlow, -kFast}},
    {"FourRowsDown", 11, 4, {-kSlow, kSlow, -kFast, kFast}},
};

class LevelWalkTest : public PlayerWalkTest, public ::testing::WithParamInterface<LevelWalk> {
  protected:
    LevelWalkTest() { seed = GetParam().seed; }
};

TEST_P(LevelWalkTest, AWalkAlongALevelFloorNeverStopsOnASeam) {
    const LevelWalk& c = GetParam();
    WaitToStand();
    Watch(kFewFrames);
    if (c.depth > 0) {
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 1; row <= c.depth; ++row)
                Lay(row, column, 0);
            Lay(c.depth + 1, column, 1);
        }
        ASSERT_NO_FATAL_FAILURE(DrillDownAndFall());
    }
    for (const float stroke : c.strokes) {
        const float end = stage->Column_X(stroke < 0.0f ? -1e6f : 1e6f);
        Press();
        Stroke({stroke, 0.0f});
        // The way at the walk's speed, with time to spare: a walk that stops is caught by the watch.
        const float speed = player->scroll * std::fabs(player->direction_X);
        const int samples = static_cast<int>(std::ceil(std::fabs(end - PlayerX()) / speed * 20.0f * 1.25f));
        EXPECT_TRUE(HoldUntil([&] { return std::fabs(PlayerX() - end) < 0.02f; }, samples))
            << "stroke " << stroke << " stopped at x " << PlayerX();
        EXPECT_LE(watch->FloorGap(), WalkWatch::kRestingGap);
        Release();
        Frames(10);
    }
    EXPECT_TRUE(watch->faults().empty()) << Faults();
}

INSTANTIATE_TEST_SUITE_P(Floors, LevelWalkTest, ::testing::ValuesIn(kLevelWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// How a player strokes sideways after each drill down: how far a sample, over how many samples,
// and how long the finger then stays down (samples).
struct StrokeStyle {
    const char* name;
    float near;
    float far;
    int samples;
    int holdMin;
    int holdMax;
};

const std::vector<StrokeStyle> kStyles{
    {"FastHeld", kFast, kFast, 1, 30, 90},
    {"SlowHeld", kSlow, kSlow, 1, 30, 90},
    {"BuiltUpHeld", 25.0f, 70.0f, 3, 30, 90},
    {"ShortStrokes", 25.0f, 70.0f, 1, 5, 20},
};
constexpr std::uint32_t kFirstSeed = 201;
constexpr std::uint32_t kSeedsAPart = 10;
constexpr int kParts = 4;
constexpr int kDrillsARun = 40;

struct Search {
    StrokeStyle style;
    std::uint32_t firstSeed;
};
void PrintTo(const Search& c, std::ostream* out) {
    *out << c.style.name << " seeds " << c.firstSeed << "-" << c.firstSeed + kSeedsAPart - 1;
}

std::vector<Search> Searches() {
    std::vector<Search> all;
    for (const StrokeStyle& style : kStyles) {
        for (int part = 0; part < kParts; ++part)
            all.push_back({style, kFirstSeed + kSeedsAPart * static_cast<std::uint32_t>(part)});
    }
    return all;
}

class StuckWalkSearch : public PlayerWalkTest, public ::testing::WithParamInterface<Search> {
  protected:
    // One run: drill down for a while, walk to a random side as the style strokes, again and again,
    // until the run ends; the seller is turned down.
    void Run(std::uint32_t runSeed) {
        seed = runSeed;
        ASSERT_NO_FATAL_FAILURE(SetUp());
        Watch(kPatience);
        std::mt19937 random(runSeed);
        const auto roll = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const StrokeStyle& style = GetParam().style;
        Frames(40);
        for (int drill = 0; drill < kDrillsARun && !stage->ending(); ++drill) {
            if (keys->Get_Game_Stop()) {
                Frames(60);
                game->Click("Btn_Message1");
                continue;
            }
            Press();
            Stroke({0.0f, -30.0f});
            HoldUntil([] { return false; }, roll(20, 50));
            Release();
            Frames(roll(0, 30));
            const float side = roll(0, 1) != 0 ? 1.0f : -1.0f;
            const float amount = roll(0, 1) != 0 ? style.far : style.near;
            Press();
            for (int i = 0; i < style.samples; ++i)
                Stroke({side * amount / static_cast<float>(style.samples), 0.0f});
            HoldUntil([] { return false; }, roll(style.holdMin, style.holdMax));
            Release();
            Frames(roll(0, 20));
        }
        for (const std::string& fault : watch->faults())
            found.push_back(fmt::format("seed {}: {}", runSeed, fault));
        TearDown();
    }

    // The longest stand a walk with its way open may make: 0.2 s.
    static constexpr int kPatience = 12;
    std::vector<std::string> found;
};

TEST_P(StuckWalkSearch, NoWalkStandsStillWithItsWayOpenAndNoPlayerStandsAboveTheFloor) {
    TearDown();  // each run sets the stage up with its own seed
    for (std::uint32_t s = GetParam().firstSeed; s < GetParam().firstSeed + kSeedsAPart; ++s) {
        ASSERT_NO_FATAL_FAILURE(Run(s));
    }
    EXPECT_TRUE(found.empty()) << found.size() << " found:\n" << fmt::format("{}", fmt::join(found, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Styles, StuckWalkSearch, ::testing::ValuesIn(Searches()), [](const auto& info) {
    return fmt::format("{}_{}", info.param.style.name, info.param.firstSeed);
});

}  // namespace
