/*
 * Runs the widget test scenes as a tester would: opens them by name, clicks their buttons, steps
 * frames and reads the widgets' own counters and texts. Dialogs and toasts both become children of
 * Canvas_Dialog, so its child count tells how many are standing. Objects can be looked up straight
 * after Start, before any step.
 */
#include "devaids/Test1_Bar.h"
#include "devaids/Test_Page_Pre.h"
#include "devaids/Test_Window.h"

#include "DevAidsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/Bar.h"
#include "foundation/BarMove.h"
#include "foundation/MessageWindow.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace devaidstest {
namespace {

using engine::GameObject;

class WidgetTestScenesTest : public DevAidsTest {};

TEST_F(WidgetTestScenesTest, EveryTestSceneOpensByName) {
    for (const char* scene : {"Test_Title", "Test_Widgets"}) {
        SCOPED_TRACE(scene);
        Start(scene);
        EXPECT_TRUE(game->sceneFound());
        game->Step(3);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
        // Ends this game before the next Start, which would otherwise build the second one while
        // the first still exists.
        game.reset();
    }
}

TEST_F(WidgetTestScenesTest, ThePlainGaugeFillsAStepAFrameAndTheMovingOneGlides) {
    Start("Test_Widgets");
    auto* tester = GameObject::FindObjectOfType<MyFile::Test1_Bar>();
    ASSERT_NE(tester, nullptr);
    auto* moving = GameObject::FindObjectOfType<BarMove>();
    const float first = moving->_jikan_genzai;
    EXPECT_GE(first, 10.0f);
    EXPECT_LE(first, 12.0f);
    game->Step(10);
    EXPECT_NEAR(moving->_jikan_genzai - first, 10.0f, 0.01f);
    game->Step(60);
    // The moving gauge gains one unit a frame. From at least 10, the 70 frames would carry it to
    // 80 or beyond, so 50 is where it stops.
    EXPECT_FLOAT_EQ(moving->_jikan_genzai, 50.0f);
    EXPECT_FLOAT_EQ(GameObject::FindObjectOfType<Bar>()->_jikan_cnt, 100.0f);
    // The tester's counter has run past 100 while the plain gauge above holds at 100.
    EXPECT_GT(tester->_bar_cnt, 100);
}

TEST_F(WidgetTestScenesTest, TheDialogButtonTwiceShowsOneDialogAndAnAnswerClosesIt) {
    Start("Test_Widgets");
    ASSERT_TRUE(game->Click("Btn1"));
    // No frame runs between the clicks, so the second dialog has to be refused at once, not on a
    // later update.
    ASSERT_TRUE(game->Click("Btn1"));
    game->Step();
    auto* tester = GameObject::FindObjectOfType<Test_Window>();
    ASSERT_TRUE(tester->_mesageWindow);
    EXPECT_EQ(GameObject::Find("Canvas_Dialog")->childCount(), 1);
    ASSERT_TRUE(game->Click("Btn_1"));
    game->Step();
    // The tester's reference must read as empty once the dialog is gone, as well as the canvas
    // having lost its child.
    EXPECT_FALSE(tester->_mesageWindow);
    EXPECT_EQ(GameObject::Find("Canvas_Dialog")->childCount(), 0);
}

TEST_F(WidgetTestScenesTest, ToastsStackAndEachGoesAfterTwoSeconds) {
    Start("Test_Widgets");
    ASSERT_TRUE(game->Click("Btn2"));
    game->Step(30);
    ASSERT_TRUE(game->Click("Btn3"));
    game->Step();
    EXPECT_EQ(GameObject::Find("Canvas_Dialog")->childCount(), 2);
    // With frames of 1/60 second, the first toast is now about 2.1 seconds old and gone, while the
    // second, half a second younger, is about 1.6. The next 0.6 seconds take that one past two as
    // well.
    game->StepSeconds(1.6f);
    EXPECT_EQ(GameObject::Find("Canvas_Dialog")->childCount(), 1);
    game->StepSeconds(0.6f);
    EXPECT_EQ(GameObject::Find("Canvas_Dialog")->childCount(), 0);
}

TEST_F(WidgetTestScenesTest, ToastsAndDialogsAreDrawnOverTheLogView) {
    Start("Test_Widgets");
    ASSERT_TRUE(game->Click("Btn2"));
    ASSERT_TRUE(game->Click("Btn1"));
    const auto order = engine::Canvas::RootsInDrawOrder();
    const auto at = [&](std::string_view name) {
        return std::find_if(order.begin(), order.end(),
                            [&](const engine::Canvas* c) { return c->gameObject()->name() == name; });
    };
    // Both canvases must be found before positions are compared: a missing Canvas_Dialog would
    // give end(), which lies after every entry and would pass as drawn on top.
    ASSERT_NE(at("Canvas_LogMenu"), order.end());
    ASSERT_NE(at("Canvas_Dialog"), order.end());
    EXPECT_GT(at("Canvas_Dialog"), at("Canvas_LogMenu"));
    EXPECT_EQ(GameObject::Find("Canvas_Dialog")->childCount(), 2) << "the toast and the dialog";
}

TEST_F(WidgetTestScenesTest, ACellFilledWithItemThreeShowsItsNumberAndPrice) {
    Start("Test_Widgets");
    auto* cell = GameObject::FindObjectOfType<Test_Page_Pre>();
    ASSERT_NE(cell, nullptr);
    // The second number picks the item. The same cell is filled again below, so the 30 seen there
    // is what item 3 left behind.
    cell->Message_Syoki_Set({0, 3});
    EXPECT_EQ(cell->_text_No->text, "No.3");
    EXPECT_EQ(cell->_text_Money->text, "30");
    cell->Message_Syoki_Set({0, 99});  // past the price table: the price stays, nothing breaks
    EXPECT_EQ(cell->_text_No->text, "No.99");
    EXPECT_EQ(cell->_text_Money->text, "30");
}

TEST_F(WidgetTestScenesTest, ReplayReloadsTheSceneWithoutSaving) {
    Start("Test_Title");
    game->Step(2);
    GameObject* before = GameObject::Find("Canvas");
    // The debug GUI's button sits at (20, 40) from the top-left: a press and a release over it.
    const engine::Vector2 play{60.0f * 640.0f / 640.0f, 1136.0f - 50.0f};
    // The y axis runs up from the bottom, so 1136 - 50 is 50 units below the top edge: 10 inside
    // the button's upper edge, and x = 60 is 40 inside its left one.
    game->Press(play);
    game->Release(play);
    game->Step(2);
    // The old pointer is only compared, never dereferenced, since the reload has destroyed its
    // object.
    EXPECT_NE(GameObject::Find("Canvas"), before);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Test_Title");
    EXPECT_FALSE(std::filesystem::exists(SaveData::GetSaveFilePath()));
}

}  // namespace
}  // namespace devaidstest
