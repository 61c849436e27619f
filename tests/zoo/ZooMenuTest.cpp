/*
 * Taps the zoo's menu buttons and checks what follows: a question in the message box, a change of
 * scene or nothing. The helpers read the box, the active scene and the log, where button presses
 * leave a line that can be counted. A scene change takes time, so tests step a second or two
 * before they read the scene, also when they expect to have stayed in the zoo.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "foundation/Character_Message_Manager.h"
#include "tests/zoo/ZooFixture.h"

namespace zootest {
namespace {

class ZooMenuTest : public ZooTest {
  protected:
    bool Asking() const {
        auto* box = engine::GameObject::FindObjectOfType<Character_Message_Manager>();
        return box->_canvas->activeSelf();
    }
    std::string Question() const {
        return engine::GameObject::FindObjectOfType<Character_Message_Manager>()->_text->text;
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
    // Adds one for each log line whose whole text matches. The count runs from the last ClearLog,
    // so tests clear the log just before the tap they measure.
    int Presses() const {
        int presses = 0;
        for (const auto& line : game->logLines())
            presses += line.text == "ボタン";
        return presses;
    }
    void StoreIce(SaveData& save, int blocks) {
        save.Mirelund_Box.assign(static_cast<std::size_t>(blocks), 110);
    }
};

TEST_F(ZooMenuTest, AFullStorageAsksToGoToTheLaboratoryFirst) {
    Load([this](SaveData& save) { StoreIce(save, 11); });
    ASSERT_TRUE(game->Click("Btn_Tansaku"));
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Question().substr(0, 20), "The storage is full.");
    // Drops the line of the exploring button, so the three presses counted below come from the
    // answer alone.
    game->ClearLog();
    ASSERT_TRUE(game->Click("Btn_Message1"));  // "Go to the laboratory"
    EXPECT_EQ(Presses(), 3) << "the box's button, the answer and the laboratory button";
    game->StepSeconds(2.0f);
    EXPECT_EQ(Scene(), "Labo");
}

TEST_F(ZooMenuTest, ClosingTheStorageQuestionStaysInTheZoo) {
    Load([this](SaveData& save) { StoreIce(save, 11); });
    ASSERT_TRUE(game->Click("Btn_Tansaku"));
    ASSERT_TRUE(game->Click("Btn_Message0"));
    game->StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "Zoo");
}

TEST_F(ZooMenuTest, AStorageFilledToItsLevelStillGoesExploring) {
    // Level 1 holds 15 blocks.
    Load([this](SaveData& save) {
        // Exactly at capacity is not yet too full: 15 blocks in 15 places raise no question.
        save.Lv_Mirelund_Box = 1;
        StoreIce(save, 15);
    });
    ASSERT_TRUE(game->Click("Btn_Tansaku"));
    EXPECT_FALSE(Asking());
}

TEST_F(ZooMenuTest, TheLaboratoryButtonGoesToTheLaboratory) {
    Load();
    ASSERT_TRUE(game->Click("Btn_Labo"));
    game->StepSeconds(2.0f);
    EXPECT_EQ(Scene(), "Labo");
}

TEST_F(ZooMenuTest, TheEndingIsSeenAgainOnlyWhenThePlayerSaysSo) {
    Load();
    ASSERT_TRUE(game->Click("Btn_Ending"));
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Question(), "Watch the ending again?");
    // Here the second button declines, while in the storage question it is the one that leaves the
    // zoo, so the button's number does not tell its meaning.
    ASSERT_TRUE(game->Click("Btn_Message1"));  // "Don't watch"
    game->StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "Zoo");
    // Asks again after the refusal, which shows that declining leaves the button usable.
    ASSERT_TRUE(game->Click("Btn_Ending"));
    ASSERT_TRUE(game->Click("Btn_Message0"));
    game->StepSeconds(2.0f);
    EXPECT_EQ(Scene(), "Ending");
}

TEST_F(ZooMenuTest, ScreensNotInTheZooYetAreLoggedAndTheShopDoesNothing) {
    Load();
    // The rescue list, the debt screen and the settings panel are in: their own tests open them.
    for (const char* button : {"Btn_Shop"}) {
        // Cleared inside the loop, so each button's count starts from zero.
        game->ClearLog();
        ASSERT_TRUE(game->Click(button)) << button;
        EXPECT_EQ(Presses(), 1) << button;
        EXPECT_FALSE(Asking()) << button;
    }
    game->StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "Zoo");
}

}  // namespace
}  // namespace zootest
