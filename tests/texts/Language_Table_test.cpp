/*
 * Checks that the game's text table is accepted only when it is whole. Most tests take the real
 * asset as JSON, damage one spot of it in memory and expect Language_Table::Parse to give back no
 * table and an error that names the spot. The last test writes a damaged asset to disk and reads
 * it through Language_Other, where the same kind of error ends the process.
 */
#include "texts/Language_Table.h"
#include "engine/platform/Resources.h"
#include "engine/testing/TemporaryAssetDir.h"
#include "texts/Language_Other.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using Json = nlohmann::json;

// Parses the asset anew at each call, so a test can damage its copy without touching what another
// test sees.
Json ShippedAsset() {
    return Json::parse(engine::Resources::LoadText(Language_Other::kAssetPath).value());
}

// The result refers into the given asset, so writing through it changes that asset. An unknown
// name throws, which keeps a mistyped grid in a test from passing as damage.
Json& Grid(Json& asset, std::string_view name) {
    for (Json& grid : asset["grids"]) {
        if (grid["name"] == name) return grid;
    }
    throw std::logic_error("no such grid in the test asset");
}

// The description also becomes the test's name, apply edits the asset in place, and expectedError
// needs to be only a part of the reported message.
struct Damage {
    const char* what;
    std::function<void(Json&)> apply;
    const char* expectedError;
};

class BrokenAsset : public testing::TestWithParam<Damage> {};

TEST_P(BrokenAsset, IsRefusedWithTheGridAndRowNamed) {
    Json asset = ShippedAsset();
    GetParam().apply(asset);
    // Parse takes text, so the damaged value is written out as JSON again first.
    const Language_Table_Result result = Language_Table::Parse(asset.dump());
    EXPECT_FALSE(result.table.has_value());
    EXPECT_NE(result.error.find(GetParam().expectedError), std::string::npos) << result.error;
}

// Rows, columns and grids count from 0. Language_Btn has 27 rows, so erasing row 26 drops the last
// and leaves 26; Zoo1_Name grows from 25 to 26. Rows carry their own number, so after swapping
// rows 1 and 2 the first mismatch is row 1 numbered 2. Grids are matched by exact name and
// position, and index 24 is the last of the 25. A change to the table's shape has to be followed
// here.
const Damage kDamages[] = {
    {"row dropped", [](Json& a) { Grid(a, "Language_Btn")["rows"].erase(26); },
     "grid Language_Btn has 26 rows instead of 27"},
    {"row added", [](Json& a) { Grid(a, "Zoo1_Name")["rows"].push_back(Grid(a, "Zoo0_Name")["rows"][25]); },
     "grid Zoo1_Name has 26 rows instead of 25"},
    {"text in a column without language", [](Json& a) { Grid(a, "Kyugo_Name")["rows"][3]["cells"][4] = "x"; },
     "grid Kyugo_Name row 3 column 4 must be empty"},
    {"column missing", [](Json& a) { Grid(a, "Language_UI")["rows"][12]["cells"].erase(6); },
     "grid Language_UI row 12 has 6 cells instead of 7"},
    {"cell not a text", [](Json& a) { Grid(a, "Level_Cup")["rows"][1]["cells"][2] = 5; },
     "grid Level_Cup row 1 column 2 is not a text"},
    {"rows swapped",
     [](Json& a) { std::swap(Grid(a, "Language_Eria")["rows"][1], Grid(a, "Language_Eria")["rows"][2]); },
     "grid Language_Eria row 1 is numbered 2"},
    {"grid renamed", [](Json& a) { Grid(a, "Language_Opning")["name"] = "Language_Opening"; },
     "expected grid Language_Opning here"},
    {"grids out of order", [](Json& a) { std::swap(a["grids"][11], a["grids"][12]); },
     "expected grid Zoo0_Zoo here"},
    {"last grid missing", [](Json& a) { a["grids"].erase(24); }, "grid Level_Cup is missing"},
    {"extra grid", [](Json& a) { a["grids"].push_back(a["grids"][0]); }, "26 grids instead of 25"},
    {"no grid list", [](Json& a) { a = Json::object(); }, "no \"grids\" list"},
};

INSTANTIATE_TEST_SUITE_P(Language_Table, BrokenAsset, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             std::string name = info.param.what;
                             // GoogleTest takes only letters, digits and underscores in a name, so
                             // "row dropped" becomes "row_dropped". Descriptions must still differ
                             // after this, since duplicate names are refused. The cast is needed
                             // because std::isalnum is undefined for negative char values.
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(Language_Table, TextThatIsNotJsonIsRefused) {
    const std::string text = ShippedAsset().dump();
    // Text cut off halfway, bytes that cannot start JSON, and no text at all. Parse must turn each
    // into an error result; an exception escaping from it would fail the test.
    for (const std::string& broken :
         {text.substr(0, text.size() / 2), std::string("\xff\xfe{}"), std::string()}) {
        const Language_Table_Result result = Language_Table::Parse(broken);
        EXPECT_FALSE(result.table.has_value());
        EXPECT_NE(result.error.find("not valid JSON"), std::string::npos) << result.error;
    }
}

TEST(Language_Table, LineBreakInsideATextIsOneLineFeed) {
    const Language_Table_Result result = Language_Table::Parse(ShippedAsset().dump());
    ASSERT_TRUE(result.table.has_value()) << result.error;
    // The comparison is exact, so a carriage return before the line feed, or a backslash and an n
    // left as two characters, would fail.
    EXPECT_EQ(*result.table->Cell(Language_Grid_Id::Language_Message, 7, 1),
              "At last the debt is paid off.\nCongratulations!");
}

// The game must not come up with half its words: the first read of a broken table ends the program
// with the reason. Run in a fresh process so no earlier test has built the table already.
TEST(Language_TableDeathTest, BrokenAssetStopsTheGameAtTheFirstRead) {
    // In this style the child runs the test program again from the start instead of carrying on
    // from a fork, which is what makes the process fresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Json asset = ShippedAsset();
    // Leaves row 5 with 6 of its 7 cells. The read below asks for (2, 1) and not for row 5, so the
    // whole table has to be checked at the first read.
    Grid(asset, "Language_Btn")["rows"][5]["cells"].erase(0);
    // The statement runs in a child process that ends inside it: its folder goes with an exit handler.
    EXPECT_EXIT(
        {
            static const std::filesystem::path folder =
                engine::testing::MakeTemporaryFolder("mirelund-broken-texts");
            std::atexit([] { std::filesystem::remove_all(folder); });
            std::filesystem::create_directories(folder / "texts");
            std::ofstream(folder / "texts" / "Language_Other.json") << asset.dump(2);
            engine::Resources::SetAssetDir(folder);
            (void)Language_Other::Language_Btn(2, 1);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "grid Language_Btn row 5 has 6 cells instead of 7");
}

}  // namespace
