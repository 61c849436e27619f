/*
 * Runs the credits component in a headless scene. Each case marks some rescue numbers in the save
 * record, builds four rows and gives the component three numbers to match them with. After one
 * frame the test looks the rows up by name to see which ones are still on show.
 */
#include "foundation/Cr_Set.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

struct CreditCase {
    std::vector<int> rescued;
    std::vector<bool> shown;  // rows for rescue numbers 0, 3, 20 and one without a number
};

class Cr_SetTest : public testing::TestWithParam<CreditCase> {};

TEST_P(Cr_SetTest, RowsOfCharactersNotYetRescuedAreHidden) {
    const std::vector<int> rescued = GetParam().rescued;
    engine::testing::HeadlessGame game(
        {.scene = "Credits", .registerScenes = [rescued] {
             engine::SceneManager::RegisterScene("Credits", [rescued](engine::Scene&) {
                 // The flags are set while the scene is built, because a game's start resets the
                 // engine and with it the record in memory.
                 for (int number : rescued)
                     SaveData::Instance().Book_Kyugo[static_cast<std::size_t>(number)] = true;
                 auto* credits = GameObject::Create("Credits")->AddComponent<Cr_Set>();
                 for (int i = 0; i < 4; ++i)
                     credits->_obj.emplace_back(GameObject::Create("Row_" + std::to_string(i)));
                 // Three numbers for four rows: Row_3 has none, so it stays hidden in each case
                 // and is named in the log.
                 credits->_hai = {0, 3, 20};
             });
         }});
    game.Step();
    // A row counts as hidden when Find no longer returns it.
    for (std::size_t i = 0; i < GetParam().shown.size(); ++i)
        EXPECT_EQ(GameObject::Find("Row_" + std::to_string(i)) != nullptr, GetParam().shown[i])
            << "row " << i;
    EXPECT_TRUE(game.LogContains("row 3 has no rescue number"));
}

INSTANTIATE_TEST_SUITE_P(Saves, Cr_SetTest,
                         testing::Values(CreditCase{{}, {false, false, false, false}},
                                         CreditCase{{3}, {false, true, false, false}},
                                         CreditCase{{0, 3, 20}, {true, true, true, false}}));

}  // namespace
