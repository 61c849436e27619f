/*
 * Starts the first-run language scene on a device of a given language and checks the panel's
 * texts, the choice and the move to the opening. Boot sets up the game and each test then clicks
 * by object name, stepping one frame before it looks at the new scene. The language number is
 * compared in the live SaveData and, for a changed choice, in the saved record as well.
 */
#include "scenes/LanguageSerectStartScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "tests/common/SavedRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The first-start scene as the player meets it, on a device of the given language.
class FirstStartScene : public testing::Test {
  protected:
    void TearDown() override { game_.reset(); }

    // The returned game belongs to the fixture and lives until TearDown or another Boot.
    engine::testing::HeadlessGame& Boot(std::string device) {
        engine::testing::HeadlessOptions options;
        options.scene = "Language_Serect_Start";
        options.language = std::move(device);
        options.registerScenes = [] {
            engine::SceneManager::RegisterScene("Language_Serect_Start",
                                                scenes::BuildLanguageSerectStartScene);
            engine::SceneManager::RegisterScene("Opning", [](engine::Scene&) {});
        };
        game_ = std::make_unique<engine::testing::HeadlessGame>(options);
        game_->Step();
        SaveData::Instance().Flg = true;  // past the first-run set-up, as the boot scene leaves it
        return *game_;
    }
    // Asks whether the object is found, without looking at its active state.
    static bool Shown(std::string_view name) { return engine::GameObject::Find(name) != nullptr; }
    static std::string TextOf(std::string_view name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        // A missing object gives a readable mismatch in the failure text and no null access.
        return object ? object->GetComponent<engine::Text>()->text : "(missing)";
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    std::unique_ptr<engine::testing::HeadlessGame> game_;
};

TEST_F(FirstStartScene, OpensThePanelInTheDevicesLanguage) {
    Boot("th");
    EXPECT_TRUE(Shown("Canvas_Language"));
    EXPECT_TRUE(Shown("Btn_Language2"));
    EXPECT_EQ(TextOf("UI_11"), "ตั้งค่าภาษา");
    EXPECT_EQ(TextOf("Btn_2"), "ปิด");
}

TEST_F(FirstStartScene, ChosenLanguageIsTakenIntoTheOpening) {
    engine::testing::HeadlessGame& game = Boot("en");
    ASSERT_TRUE(game.Click("Btn_Language0"));
    // The English device started at 1 and the first button stands for 0, so an unchanged 1 shows
    // that the click has not been applied yet.
    EXPECT_EQ(SaveData::Instance().My_Language, 1) << "choosing alone applies nothing";
    ASSERT_TRUE(game.Click("Btn_Exit"));
    game.Step();
    EXPECT_EQ(ActiveScene(), "Opning");
    EXPECT_EQ(SaveData::Instance().My_Language, 0);
    // Reads the stored record and not the live object, which the check above has already covered.
    EXPECT_EQ(testcommon::SavedRecord().My_Language, 0) << "the scene change saved the choice";
}

TEST_F(FirstStartScene, ClosingAtOnceKeepsTheDevicesLanguageAndMovesOn) {
    engine::testing::HeadlessGame& game = Boot("ja");
    ASSERT_TRUE(game.Click("Btn_Exit"));
    game.Step();
    EXPECT_EQ(ActiveScene(), "Opning");
    // A device set to Japanese starts with language 0, the same number the first button gives, and
    // closing the panel leaves it there.
    EXPECT_EQ(SaveData::Instance().My_Language, 0);
}

}  // namespace
