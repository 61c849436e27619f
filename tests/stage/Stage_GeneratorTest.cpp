/*
 * Checks how a run's stream of cell numbers is made, from the filler bags, the content list and
 * the placing of single chunks up to whole runs from stage_set. Scripted draws make a result
 * predictable cell by cell, seeded ones test rules over many runs, and highest draws test the ends
 * of ranges. Scripted values are used up in the order the generator asks for them, so these tests
 * also depend on the order of its draws. Stage_Date's tables are static and keep a shuffled order
 * from one run to the next.
 */
#include "stage/Stage_Generator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/Stage_Date.h"
#include "tests/common/LogCapture.h"
#include "tests/stage/ScriptedStageRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using My_Date_Constants::Stage_Date;
using stagetest::ScriptedStageRandom;
using stagetest::SeededStageRandom;

constexpr int kColumns = Stage_Generator::kColumns;

class StageGeneratorTest : public ::testing::Test {
  protected:
    // The engine is reset before and after each test, and the captured log is emptied, so that
    // Logged finds only this test's lines.
    void SetUp() override {
        engine::Engine::Reset();
        _log.Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
    // Compares whole lines, so a message with a number must be given with that number.
    bool Logged(const std::string& line) const {
        return std::ranges::find(_log.lines, line) != _log.lines.end();
    }

    // All false: nobody has been rescued yet.
    std::array<bool, 50> _book{};
    testcommon::LogCapture _log{engine::LogLevel::Debug};
};

// Item codes lie below 110 and the rescue capsule is 1000, so this range leaves only animals.
int Animals(const std::vector<int>& content) {
    return static_cast<int>(
        std::ranges::count_if(content, [](int code) { return code >= 110 && code < 1000; }));
}

TEST_F(StageGeneratorTest, EveryRunHoldsItsRowsTheAreaKindsAndEndsWithTreasureAndClosingRows) {
    // Each area adds one kind to the filler of the area before it.
    const std::array<std::set<int>, 4> fillerKinds{{{0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3, 9}}};
    for (int area = 0; area < 4; ++area) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SeededStageRandom random(seed);
            Stage_Generator generator(random);
            Stage_Generator::Stream run = generator.stage_set(area, 3, {0, _book});
            const auto& stream = run._ice_list_date;
            SCOPED_TRACE(testing::Message() << "area " << area << " seed " << seed);
            ASSERT_EQ(stream.size() % kColumns, 0u);
            // The least length is 39 rows: the start row, 23 content codes of at least one row
            // each, the fall guard row, and 14 rows of treasure and closing tables. Taller chunks
            // make the run longer.
            ASSERT_GE(stream.size(), static_cast<std::size_t>(kColumns * (1 + 23 + 1 + 14)));
            EXPECT_EQ(run._ice_last_block, 35);
            EXPECT_TRUE(
                std::equal(Stage_Date::Stage_Start.begin(), Stage_Date::Stage_Start.end(), stream.begin()));
            EXPECT_TRUE(
                std::equal(Stage_Date::Stage_End.begin(), Stage_Date::Stage_End.end(), stream.end() - 49));
            EXPECT_TRUE(std::equal(Stage_Date::Stage_Takara.begin(), Stage_Date::Stage_Takara.end(),
                                   stream.end() - 98));
            EXPECT_EQ(std::ranges::count(stream, 7), 1);
            // The treasure lies in the middle column of the fifth treasure row.
            const auto treasure = static_cast<std::size_t>(std::ranges::find(stream, 7) - stream.begin());
            // The last 98 cells are two tables of seven rows. Within the treasure table, 4 * 7 + 3
            // = 31 is the fifth row's middle column.
            EXPECT_EQ(treasure, stream.size() - 98 + 4 * kColumns + 3);
            // Skips the start row and stops before the two closing tables, which are compared with
            // their sources above.
            for (std::size_t i = kColumns; i < stream.size() - 98; ++i) {
                const int kind = stream[i];
                // Kinds 5, 6 and 8 are the coins, bags and rice balls. 7 is left out because the
                // treasure may lie only in its own table.
                const bool special = kind >= 5 && kind <= 8 && kind != 7;
                const bool animal = kind >= 110 && kind < 340;
                const bool capsule = kind == 1000 || kind == 1001;
                EXPECT_TRUE(fillerKinds[static_cast<std::size_t>(area)].contains(kind) || special || animal ||
                            capsule)
                    << "kind " << kind << " at " << i;
            }
            // The fall guard only holds the area's own hardness.
            for (std::size_t i = stream.size() - 105; i < stream.size() - 98; ++i)
                EXPECT_TRUE(fillerKinds[static_cast<std::size_t>(area)].contains(stream[i]) &&
                            stream[i] != 0);
        }
    }
}

TEST_F(StageGeneratorTest, ContentHoldsAnimalsByRopesTwentyThreeCodesAndTenZerosAtLeast) {
    struct Case {
        int ropes;
        int extraDraw;  // 0 gives one animal more
        int animals;
    };
    // The list holds as many animals as ropes, plus one when the first draw is 0: two ropes give 2
    // animals, or 3.
    const Case cases[] = {{2, 1, 2}, {2, 0, 3}, {3, 2, 3}, {3, 0, 4}, {4, 1, 4}, {4, 0, 5}};
    for (const Case& c : cases) {
        // The second draw decides on the rescue capsule; a 1 means none in the first area, so the
        // count of code 1000 is known to be 0.
        ScriptedStageRandom random({c.extraDraw, 1});
        Stage_Generator generator(random);
        const std::vector<int> content = generator.Content_List(0, c.ropes, {0, _book});
        SCOPED_TRACE(testing::Message() << "ropes " << c.ropes << " draw " << c.extraDraw);
        EXPECT_EQ(content.size(), 23u);
        EXPECT_EQ(Animals(content), c.animals);
        // Seven item codes, up to five animals and a possible capsule take 13 of the 23 places,
        // which leaves at least ten zeros.
        EXPECT_GE(std::ranges::count(content, 0), 10);
        EXPECT_EQ(std::ranges::count(content, 1000), 0);
        // Unshuffled tables: coins 10, 11, 12; bags 20, 21; rice balls 30, 31.
        for (const int code : {10, 11, 12, 20, 21, 30, 31})
            EXPECT_EQ(std::ranges::count(content, code), 1) << code;
    }
}

TEST_F(StageGeneratorTest, RescueCapsuleChoice) {
    struct Case {
        int area;
        int kanojyoPut;
        std::vector<int> rescued;
        int draw;
        bool capsule;
        int kyugoNam;
    };
    // The number is the first in the area's order that is not yet in the book: with 2 and 0
    // rescued, the first area offers 1, and with all five rescued it offers none. In the last
    // area, state 2 brings 20 even when the others are still waiting, while state 3 goes back to
    // 14.
    const Case cases[] = {
        {0, 0, {}, 0, true, 2},   {0, 0, {2, 0}, 0, true, 1}, {0, 0, {2, 0, 1, 3, 4}, 0, false, -1},
        {0, 0, {}, 1, false, -1}, {2, 0, {13}, 0, true, 9},   {3, 2, {14, 15, 17, 19, 18}, 3, true, 20},
        {3, 2, {}, 1, true, 20},  {1, 2, {}, 0, true, 5},     {1, 2, {}, 2, false, -1},
        {3, 3, {}, 0, true, 14},
    };
    for (const Case& c : cases) {
        std::array<bool, 50> book{};
        for (const int nam : c.rescued)
            book[static_cast<std::size_t>(nam)] = true;
        // The number is static, so it is cleared for each case; a run without a capsule must leave
        // the -1 in place.
        Stage_Date::Kyugo_Nam = -1;
        // The leading 1 answers the draw for an extra animal, and only the second value reaches
        // the capsule's draw.
        ScriptedStageRandom random({1, c.draw});
        Stage_Generator generator(random);
        const std::vector<int> content = generator.Content_List(c.area, 2, {c.kanojyoPut, book});
        SCOPED_TRACE(testing::Message() << "area " << c.area << " draw " << c.draw);
        EXPECT_EQ(std::ranges::count(content, 1000), c.capsule ? 1 : 0);
        EXPECT_EQ(Stage_Date::Kyugo_Nam, c.kyugoNam);
    }
}

TEST_F(StageGeneratorTest, ChunksLandAtTheirStartColumnWithFillerAround) {
    struct Case {
        int code;
        int start;
        std::map<int, int> cells;  // position in the chunk -> kind
    };
    // Positions count along rows of seven, so 13 is the last column of the second row. Some chunks
    // bring their own 0 or 1 cells: code 110 at column 5 fixes 5, 6, 12 and 13, and the other ten
    // cells of its two rows are filler. Code 0 has no cells of its own, so its start column does
    // not matter.
    const Case cases[] = {
        {10, 6, {{6, 5}}},
        {11, 4, {{4, 5}, {5, 5}, {6, 5}}},
        {12, 3, {{3, 5}, {4, 0}, {5, 0}, {6, 5}}},
        {21, 0, {{0, 6}, {1, 1}, {2, 1}, {3, 6}}},
        {31, 2, {{2, 8}, {3, 1}, {4, 1}, {5, 8}}},
        {1000, 5, {{5, 1000}, {6, 1001}}},
        {130, 0, {{0, 130}}},
        {140, 6, {{6, 140}, {13, 141}}},
        {290, 4, {{4, 290}, {5, 291}, {6, 292}}},
        {120, 1, {{1, 120}, {2, 121}, {8, 122}, {9, 123}}},
        {110, 5, {{5, 110}, {6, 1}, {12, 111}, {13, 112}}},
        {160, 0, {{0, 1}, {1, 160}, {7, 161}, {8, 162}}},
        {280, 4, {{4, 280}, {5, 281}, {6, 1}, {11, 282}, {12, 283}, {13, 284}}},
        {0, 7, {}},
    };
    for (const Case& c : cases) {
        ScriptedStageRandom random({c.start});
        Stage_Generator generator(random);
        std::vector<int> stream;
        const int codes[] = {c.code};
        generator.list_date_set(stream, codes, 1);
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        const int rows = Stage_Generator::ChunkOf(c.code)->rows;
        ASSERT_EQ(stream.size(), static_cast<std::size_t>(kColumns * rows));
        // Area 1's bag in its unshuffled order fills every other cell from its front.
        const std::vector<int> bag = Stage_Generator::FillerBag(1);
        // Moves on only for filler cells, since a chunk's own cells take nothing from the bag.
        std::size_t next = 0;
        for (int p = 0; p < kColumns * rows; ++p) {
            const auto special = c.cells.find(p);
            const int expected = special != c.cells.end() ? special->second : bag[next++];
            EXPECT_EQ(stream[static_cast<std::size_t>(p)], expected) << "position " << p;
        }
    }
}

// Answers every draw with the highest value it may, so that a range one too wide or too narrow shows.
class HighestStageRandom : public Stage_Random {
  public:
    // The upper bound is exclusive, so max - 1 is the highest legal answer; an empty range gives
    // min, as in the other sources.
    int Range(int min, int max) override { return max > min ? max - 1 : min; }
    void Shuffle(std::span<int>) override {}
};

TEST_F(StageGeneratorTest, WideChunksAlwaysFitTheirRow) {
    struct Case {
        int code;
        int lastStart;
    };
    // The last start is seven minus the chunk's width: code 12 is four wide and may start at 3,
    // code 1000 is two wide and may start at 5.
    const Case cases[] = {{12, 3}, {21, 3}, {31, 3}, {280, 4}, {290, 4}, {1000, 5}, {10, 6}};
    for (const Case& c : cases) {
        HighestStageRandom random;  // the last column of the drawn range: where the block must still fit
        Stage_Generator generator(random);
        std::vector<int> stream;
        const int codes[] = {c.code};
        generator.list_date_set(stream, codes, 0);
        // Searching for the chunk's first kind finds its start, because filler of area 0 is only 0
        // or 1 and none of these chunks begins with either.
        const auto first = std::ranges::find(stream, Stage_Generator::ChunkOf(c.code)->cells.front());
        EXPECT_EQ(first - stream.begin(), c.lastStart) << c.code;
    }
}

TEST_F(StageGeneratorTest, FillerBagsByArea) {
    // Each bag holds 21 cells, enough for three rows: area 1 has 4 + 11 + 6.
    const std::map<int, int> expected[] = {
        {{0, 6}, {1, 15}},
        {{0, 4}, {1, 11}, {2, 6}},
        {{0, 4}, {1, 10}, {2, 3}, {3, 4}},
        {{0, 4}, {1, 7}, {2, 3}, {3, 3}, {9, 4}},
    };
    for (int area = 0; area < 4; ++area) {
        std::map<int, int> counts;
        for (const int kind : Stage_Generator::FillerBag(area))
            ++counts[kind];
        EXPECT_EQ(counts, expected[area]) << "area " << area;
    }
    // An area past the last one gives an empty bag and a log line instead of a read beyond the
    // tables.
    EXPECT_TRUE(Stage_Generator::FillerBag(4).empty());
    EXPECT_TRUE(Logged("☆ステージがありません"));
}

TEST_F(StageGeneratorTest, FallGuardDrawsOnlyTheAreaHardness) {
    // Content and treasure draws come first; give the fall guard the highest index each time.
    for (int area = 0; area < 4; ++area) {
        // Two draws make the content list and one more places each of its 23 codes. The zeros
        // answer those, so the values that follow meet the fall guard.
        std::deque<int> draws(2 + 23, 0);
        // Seven values of 9, one for each column; the scripted source clamps them to the highest
        // index the area allows.
        draws.insert(draws.end(), 7, 9);
        ScriptedStageRandom high(draws);
        Stage_Generator highGenerator(high);
        const std::vector<int> stream = highGenerator.stage_set(area, 2, {0, _book})._ice_list_date;
        const int hardest[] = {1, 2, 3, 9};
        for (auto it = stream.end() - 105; it != stream.end() - 98; ++it)
            EXPECT_EQ(*it, hardest[area]) << "area " << area;
    }
    EXPECT_TRUE(Logged("落下防止"));
}

TEST_F(StageGeneratorTest, UnknownCodeKeepsTheLastSizeAndLaysFillerOnly) {
    ScriptedStageRandom random;
    Stage_Generator generator(random);
    std::vector<int> stream;
    // Code 140 is two rows high. The unknown 77 takes over that height, so four rows come out, and
    // the last two hold nothing but area 0's filler.
    const int codes[] = {140, 77};
    generator.list_date_set(stream, codes, 0);
    ASSERT_EQ(stream.size(), static_cast<std::size_t>(4 * kColumns));
    EXPECT_TRUE(std::all_of(stream.begin() + 2 * kColumns, stream.end(), [](int kind) { return kind <= 1; }));
    EXPECT_TRUE(Logged("☆ステージデータ該当なし77"));
}

TEST_F(StageGeneratorTest, AnAreaOrRopeLevelOutsideTheTablesFallsBackInsteadOfReadingPastThem) {
    ScriptedStageRandom random;
    Stage_Generator generator(random);
    const Stage_Generator::Stream run = generator.stage_set(7, 2, {0, _book});
    EXPECT_EQ(run._ice_list_date.size() % kColumns, 0u);
    // No animal of kind 160 or above may turn up, so the fallback does not draw on tables such as
    // area 2's, whose kinds start at 210.
    EXPECT_EQ(std::ranges::count_if(run._ice_list_date, [](int kind) { return kind >= 160 && kind < 340; }),
              0);
    // Levels outside the table count as two ropes; the valid level 2 gives four.
    EXPECT_EQ(Stage_Generator::Nawa_Count(9), 2);
    EXPECT_EQ(Stage_Generator::Nawa_Count(-1), 2);
    EXPECT_EQ(Stage_Generator::Nawa_Count(2), 4);
}

TEST_F(StageGeneratorTest, TheShuffledTablesKeepTheirNewOrderForTheNextRun) {
    SeededStageRandom random(5);
    Stage_Generator generator(random);
    generator.stage_set(2, 2, {0, _book});
    // The same table is read under both of its names. They must agree after the shuffle, or one
    // would be a copy left in the old order.
    std::vector<int> zoo(Stage_Date::Stage_Date_Zoo_2.begin(), Stage_Date::Stage_Date_Zoo_2.end());
    std::vector<int> byArea(Stage_Date::Stage_Date_Zoo[2].begin(), Stage_Date::Stage_Date_Zoo[2].end());
    EXPECT_EQ(zoo, byArea);
    // Sorts the local copy, not the table. Seven kinds, each twice, show that shuffling only
    // reorders and neither loses nor doubles an entry.
    std::ranges::sort(zoo);
    const std::vector<int> kinds{210, 210, 220, 220, 230, 230, 240, 240, 250, 250, 260, 260, 270, 270};
    EXPECT_EQ(zoo, kinds);
}

}  // namespace
