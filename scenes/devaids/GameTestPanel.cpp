/*
 * Builds the cheat panel from a table: one row gives a button's object name, its handler, its
 * caption and an optional argument. The buttons share a group that the manager holds through a
 * field, and the toggle stands outside that group. The handlers are methods of Game_Test_Mangaer
 * found by name, so this code carries no cheat logic itself.
 */
#include "scenes/devaids/GameTestPanel.h"

#include "devaids/Game_Test_Mangaer.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageArg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneUi.h"
#include "scenes/devaids/DevAidsUi.h"

#include <array>

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MessageArg;
using engine::Vector2;

// Above the log view's canvas, which has order 30.
constexpr int kPanelCanvasOrder = 40;
constexpr Color kPanel = Color::From255(20, 24, 32, 220);
constexpr ButtonLook kCheatLook{.face = Color::From255(200, 90, 60), .fontSize = 20, .captionInset = {8, 6}};
// In the top band, right of the frame-rate box and the log overlay's toggle and left of the coin
// counter: clear of every control of the zoo's pages and panels and of the laboratory's screens.
constexpr Vector2 kToggle{-54, 537};
constexpr Vector2 kCheatSize{260, 50};
constexpr float kColumnX = 140.0f;
constexpr float kFirstRowY = 440.0f;
constexpr float kRowStep = 56.0f;  // sixteen rows end above the banner along the bottom

// One button. The handler must match a method name of the panel's manager exactly, since the
// compiler can't check a string; several rows may share a handler and differ in the argument
// alone.
struct Cheat {
    const char* object;
    const char* handler;
    const char* caption;
    MessageArg argument;
};

// The size is tied to the layout below, which counts on 16 rows. A seventeenth row does not
// compile, and a missing one would leave null strings. The level rows pass the level minus two, so
// "Animals Lv4" sends 2.
const std::array<Cheat, 16>& Cheats() {
    static const std::array<Cheat, 16> cheats{{
        {"Btn_Syokika", "Btn_Syokika", "Reset", {}},
        {"Btn_MoneyGet", "Btn_MoneyGet", "+10000 coins", {}},
        {"Btn_Tyuto", "Btn_Tyuto", "Tutorial done", {}},
        {"Btn_Stg", "Btn_Stg", "All areas", {}},
        {"Btn_Doubutu_Syutugen", "Btn_Doubutu_Syutugen", "Every animal x1", {}},
        {"Btn_Doubutu_Syutugen_Lv2", "Btn_Doubutu_Syutugen_Lv", "Animals Lv2", MessageArg(0)},
        {"Btn_Doubutu_Syutugen_Lv3", "Btn_Doubutu_Syutugen_Lv", "Animals Lv3", MessageArg(1)},
        {"Btn_Doubutu_Syutugen_Lv4", "Btn_Doubutu_Syutugen_Lv", "Animals Lv4", MessageArg(2)},
        {"Btn_Doubutu_Syutugen_Lv5", "Btn_Doubutu_Syutugen_Lv", "Animals Lv5", MessageArg(3)},
        {"Btn_Doubutu_Zero", "Btn_Doubutu_Zero", "No animals", {}},
        {"Btn_Kyugo_True", "Btn_Kyugo", "All rescued", MessageArg(true)},
        {"Btn_Kyugo_False", "Btn_Kyugo", "None rescued", MessageArg(false)},
        {"Btn_Kanojyo_False", "Btn_Kanojyo_False", "Before the ending", {}},
        {"Btn_Gngo0", "Btn_Gngo", "Reset: Chinese", MessageArg(0)},
        {"Btn_Gngo1", "Btn_Gngo", "Reset: English", MessageArg(1)},
        {"Btn_Gngo2", "Btn_Gngo", "Reset: Thai", MessageArg(2)},
    }};
    return cheats;
}

}  // namespace

Game_Test_Mangaer* BuildGameTestPanel(GameObject* parent) {
    GameObject* canvas = GameObject::Create("Canvas_Test", parent);
    canvas->AddComponent<engine::Canvas>(kPanelCanvasOrder);
    canvas->AddComponent<engine::RectTransform>();
    auto* panel = canvas->AddComponent<Game_Test_Mangaer>();
    panel->_canvas = canvas;
    // Hung on the canvas beside the group, so it remains available when the group is hidden.
    AddButton("Btn_OnOff", canvas, kToggle, {120, 60}, "TEST", kCheatLook)->AddListener(panel, "Btn_OnOff");

    // Centred on the column: 7.5 steps below the first row is 440 - 420 = 20. The height of 906
    // covers 16 steps plus a 5-unit margin at either end.
    GameObject* group = AddImage("Test_Btn_Gloop", canvas, {kColumnX, kFirstRowY - 7.5f * kRowStep},
                                 {kCheatSize.x + 20, 16 * kRowStep + 10}, kPanel)
                            ->gameObject();
    panel->_test_btn_gloop = group;
    // Offsets are from the group's centre, so rows run from 420 down to -420, which is 440 to -400
    // on the canvas. Changing the number of rows means changing 7.5 and 16 together.
    float y = 7.5f * kRowStep;
    for (const Cheat& cheat : Cheats()) {
        AddButton(cheat.object, group, {0, y}, kCheatSize, cheat.caption, kCheatLook)
            ->AddListener(panel, cheat.handler, cheat.argument);
        y -= kRowStep;
    }
    return panel;
}

}  // namespace scenes
