/*
 * Checks the game and stage tables against the rules that tie them together: lengths that must
 * agree, rows that must follow a pattern and number lists that must hold each value once. Small
 * predicates express the rules, and one test runs them all from a list. Two further tests deal
 * with the stage values that change while the program runs, first as a new process sees them, then
 * after an engine reset. Those values are shared by the whole process, so these tests begin in a
 * fresh process or with a reset and do not depend on test order.
 */
#include "engine/core/Engine.h"
#include "foundation/Game_Date.h"
#include "foundation/Kihon.h"
#include "foundation/Stage_Date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

using namespace My_Date_Constants;

namespace {

// Kinds run from 110 to 330 in steps of ten. Any other number gives an empty span, whose size 0
// equals none of the expected lengths, so a kind without a case here fails its check.
std::span<const int> Weights(int kind) {
    switch (kind) {
        case 110:
            return Game_Date::Zoo_Rearit_110;
        case 120:
            return Game_Date::Zoo_Rearit_120;
        case 130:
            return Game_Date::Zoo_Rearit_130;
        case 140:
            return Game_Date::Zoo_Rearit_140;
        case 150:
            return Game_Date::Zoo_Rearit_150;
        case 160:
            return Game_Date::Zoo_Rearit_160;
        case 170:
            return Game_Date::Zoo_Rearit_170;
        case 180:
            return Game_Date::Zoo_Rearit_180;
        case 190:
            return Game_Date::Zoo_Rearit_190;
        case 200:
            return Game_Date::Zoo_Rearit_200;
        case 210:
            return Game_Date::Zoo_Rearit_210;
        case 220:
            return Game_Date::Zoo_Rearit_220;
        case 230:
            return Game_Date::Zoo_Rearit_230;
        case 240:
            return Game_Date::Zoo_Rearit_240;
        case 250:
            return Game_Date::Zoo_Rearit_250;
        case 260:
            return Game_Date::Zoo_Rearit_260;
        case 270:
            return Game_Date::Zoo_Rearit_270;
        case 280:
            return Game_Date::Zoo_Rearit_280;
        case 290:
            return Game_Date::Zoo_Rearit_290;
        case 300:
            return Game_Date::Zoo_Rearit_300;
        case 310:
            return Game_Date::Zoo_Rearit_310;
        case 320:
            return Game_Date::Zoo_Rearit_320;
        case 330:
            return Game_Date::Zoo_Rearit_330;
        default:
            return {};
    }
}

// Reads each level as pens of five values. A pen of 12, 12, 12, 12, 36 passes, while a fifth value
// of 12 fails because it must be strictly higher. Row lengths must be multiples of five, since the
// fifth value is read by index.
bool EveryPenPaysFourEqualThenAHigherRare(const Game_Date::Rieki& table) {
    for (const auto& level : table) {
        for (std::size_t pen = 0; pen < level.size(); pen += 5) {
            const bool equal = std::all_of(level.begin() + long(pen), level.begin() + long(pen) + 4,
                                           [&](int coins) { return coins == level[pen]; });
            if (!equal || level[pen + 4] <= level[pen]) return false;
        }
    }
    return true;
}

// Ten part numbers share one entry: 110 to 119 use index 0, and 339 gives (339 - 110) / 10 = 22,
// the last index of 23 entries. The exact size on return also rules out spare entries at the end.
bool KaitouTimeCoversEveryPartNumber() {
    for (int number = 110; number <= 339; ++number) {
        if (std::size_t((number - 110) / 10) >= Game_Date::Kaitou_Time.size()) return false;
    }
    return Game_Date::Kaitou_Time.size() == 23;
}

// The animals a kind can yield: each area's kinds are listed twice, its five pens hold 25 animals.
bool WeightTablesMatchTheirKinds() {
    // Entry i belongs to kind 110 + 10 * i, so entry 11 gives kind 220 two weights and entry 17
    // gives kind 280 one. A new kind needs an entry here, a case in Weights and a higher loop
    // bound together.
    constexpr int kLengths[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 1, 2, 5, 5, 5, 1, 4, 5, 5, 5, 5};
    for (int kind = 110, i = 0; kind <= 330; kind += 10, ++i) {
        if (Weights(kind).size() != std::size_t(kLengths[i])) return false;
    }
    return true;
}

bool EveryRescueNumberIsListedOnce() {
    // Sorting a copy leaves the table's own order alone. Comparing whole vectors then catches a
    // missing number, a duplicate and an extra one alike.
    std::vector<int> list(Stage_Date::Kyugo_List.begin(), Stage_Date::Kyugo_List.end());
    std::sort(list.begin(), list.end());
    std::vector<int> expected(21);
    std::iota(expected.begin(), expected.end(), 0);
    return list == expected;
}

// Two tables state the same fact from opposite ends: the area lists name the numbers of an area,
// Kyugo_Syutu names the area of a number. A number listed under two areas fails the area check in
// one of them; one listed twice in its own area passes that check but fails the final comparison.
bool AreaListsHoldZeroToNineteenOnceInTheirOwnArea() {
    const std::span<const int> areas[] = {Stage_Date::Stage_Kyugo_0, Stage_Date::Stage_Kyugo_1,
                                          Stage_Date::Stage_Kyugo_2, Stage_Date::Stage_Kyugo_3};
    std::vector<int> seen;
    for (int area = 0; area < 4; ++area) {
        for (int number : areas[area]) {
            if (Stage_Date::Kyugo_Syutu[std::size_t(number)] != area) return false;
            seen.push_back(number);
        }
    }
    std::sort(seen.begin(), seen.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    return seen == expected;
}

bool TreasureSitsInTheMiddleOfTheFifthRowAboveTwoFloorRows() {
    const auto& rows = Stage_Date::Stage_Takara;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The table is flat with seven cells to a row. Index 4 * 7 + 3 = 31 is the middle of the
        // fifth row, and 35 is where the sixth row starts.
        const int expected = i == 4 * 7 + 3 ? 7 : (i >= 35 ? 4 : 0);
        if (rows[i] != expected) return false;
    }
    return true;
}

// One rule: the text printed when it fails, and a check without arguments that may be a named
// function or a lambda.
struct Invariant {
    std::string_view what;
    std::function<bool()> holds;
};

const Invariant kInvariants[] = {
    {"a full pen's feed is four rounds of five",
     [] { return Game_Date::Zoo_Esa == Game_Date::Zoo_Esa_Kai * 5 && Game_Date::Zoo_Esa == 20; }},
    {"area 0 level 1 pays 12 for animal 0 and 36 for animal 4",
     [] { return Game_Date::Zoo0_Rieki[0][0] == 12 && Game_Date::Zoo0_Rieki[0][4] == 36; }},
    {"income rows: four equal values then a higher rare one",
     [] {
         return EveryPenPaysFourEqualThenAHigherRare(Game_Date::Zoo0_Rieki) &&
                EveryPenPaysFourEqualThenAHigherRare(Game_Date::Zoo1_Rieki) &&
                EveryPenPaysFourEqualThenAHigherRare(Game_Date::Zoo2_Rieki) &&
                EveryPenPaysFourEqualThenAHigherRare(Game_Date::Zoo3_Rieki);
     }},
    {"thaw time exists for every part number 110..339", KaitouTimeCoversEveryPartNumber},
    {"weight tables have 1 to 5 entries as their kinds", WeightTablesMatchTheirKinds},
    {"the debt has twelve instalments", [] { return Game_Date::Syakin_Hensai.size() == 12; }},
    {"one price per level of each upgrade",
     [] {
         // Each price list is compared with the limit or value table of the same upgrade, so a
         // level added on one side alone fails here.
         return Game_Date::Nedan_Capsule.size() == std::size_t(Game_Date::Capsule_Max) &&
                Game_Date::Nedan_Doriru.size() == Game_Date::Doriru_Power.size() &&
                Game_Date::Nedan_Hokanko.size() == Game_Date::Mirelund_Box_Max.size() &&
                Game_Date::Nedan_Nawa.size() == Stage_Date::Nawa_Max.size();
     }},
    {"unbreakable ice has durability 1000", [] { return Stage_Date::Ice_Taikyu[4] == 1000; }},
    {"the rice-ball list can yield no rice ball", [] { return Stage_Date::Stage_Date_Onigiri[2] == 0; }},
    {"every rescue number 0..20 once in the rescue list", EveryRescueNumberIsListedOnce},
    {"0..19 once in the area lists, each in its own area, 20 in none",
     AreaListsHoldZeroToNineteenOnceInTheirOwnArea},
    {"the girl is found in area 3",
     [] { return Stage_Date::Kyugo_Syutu[Stage_Date::Kyugo_Kanojyo_Nam] == 3; }},
    {"treasure rows", TreasureSitsInTheMiddleOfTheFifthRowAboveTwoFloorRows},
    {"closing rows are all unbreakable",
     [] { return std::ranges::all_of(Stage_Date::Stage_End, [](int kind) { return kind == 4; }); }},
    {"the review link is a store link",
     [] { return Kihon::ReviewAndroid.starts_with("market://details?id="); }},
};

}  // namespace

TEST(Tables, InvariantsHold) {
    for (const Invariant& invariant : kInvariants) {
        EXPECT_TRUE(invariant.holds()) << invariant.what;
    }
}

TEST(Tables, ANewProcessPlaysArea0) {
    // Checked in a freshly started copy of this program, where no earlier test has moved them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process, which can report only through its exit status. Finding 120 at
    // index 1 shows that the first area's list is still in its starting order.
    const auto freshValues = [] {
        const bool fresh = Stage_Date::Serect_Stage == 0 && Stage_Date::Kyugo_Nam == 0 &&
                           Stage_Date::Result_Cnt == 0 && Stage_Date::Stage_Date_Zoo[0][1] == 120;
        std::exit(fresh ? 0 : 1);
    };
    EXPECT_EXIT(freshValues(), ::testing::ExitedWithCode(0), "");
}

TEST(Tables, AShuffleThroughEitherNameIsSeenThroughBothAndAnEngineResetRestoresTheOrder) {
    engine::Engine::Reset();
    // Both names must reach the same storage, so this change goes in through the indexed name and
    // is read through the plain one, and the swap below goes the other way. A separate copy behind
    // either name would still show the old value.
    std::reverse(Stage_Date::Stage_Date_Zoo[2].begin(), Stage_Date::Stage_Date_Zoo[2].end());
    EXPECT_EQ(Stage_Date::Stage_Date_Zoo_2.front(), 270);
    std::swap(Stage_Date::Stage_Date_Zoo_0[0], Stage_Date::Stage_Date_Zoo_0[1]);
    EXPECT_EQ(Stage_Date::Stage_Date_Zoo[0][0], 120);
    for (std::size_t area = 0; area < 4; ++area) {
        EXPECT_EQ(Stage_Date::Stage_Date_Zoo[area].size(), std::size_t(area == 2 ? 14 : area == 3 ? 12 : 10));
    }

    // Values other than 0, so that the checks after the reset cannot pass unless the reset did its
    // work.
    Stage_Date::Serect_Stage = 2;
    Stage_Date::Kyugo_Nam = 7;
    Stage_Date::Result_Cnt = 3;

    engine::Engine::Reset();  // as a game's end and the next game's start do
    EXPECT_EQ(Stage_Date::Serect_Stage, 0);
    EXPECT_EQ(Stage_Date::Kyugo_Nam, 0);
    EXPECT_EQ(Stage_Date::Result_Cnt, 0);
    // 210 and 110 led their lists before the reversal and the swap, so the reset must restore the
    // order of the lists as well as the counters.
    EXPECT_EQ(Stage_Date::Stage_Date_Zoo_2.front(), 210);
    EXPECT_EQ(Stage_Date::Stage_Date_Zoo[0][0], 110);
}
