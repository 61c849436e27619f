#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooOwnParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "texts/Language_Other.h"
#include "zoo/BtnMenu_Manager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kInk = Color::From255(30, 36, 48);

// A menu button: its handler, its place on the main page, and its caption (a row of Language_Btn,
// or a fixed symbol where the text table has none).
struct MenuButton {
    const char* handler;
    Vector2 position;
    Vector2 size;
    int captionRow;  // -1: the symbol
    const char* symbol;
    Color face;
    int fontSize;
};

// The exploration and laboratory buttons stand where the tutorial's pointer shows them.
constexpr std::array<MenuButton, 7> kButtons{{
    {"Btn_Tansaku", {0.0f, 48.0f}, {250.0f, 200.0f}, 11, "", Color::From255(250, 170, 70), 44},
    {"Btn_Labo", {-160.0f, 255.0f}, {300.0f, 200.0f}, 12, "", Color::From255(120, 200, 240), 38},
    {"Btn_Kyugo", {160.0f, 255.0f}, {300.0f, 200.0f}, 13, "", Color::From255(240, 150, 170), 34},
    {"Btn_Syakin", {-160.0f, -170.0f}, {300.0f, 120.0f}, 14, "", Color::From255(200, 170, 120), 30},
    {"Btn_Shop", {160.0f, -170.0f}, {300.0f, 120.0f}, 15, "", Color::From255(170, 210, 130), 30},
    {"Btn_Ending", {-160.0f, -300.0f}, {300.0f, 90.0f}, -1, "↺ ★", Color::From255(190, 170, 220), 40},
    {"Btn_Cregit", {160.0f, -300.0f}, {300.0f, 90.0f}, -1, "⚙", Color::From255(200, 200, 210), 44},
}};

}  // namespace

void BuildZooMenuPart(ZooScene& zoo) {
    auto* menu = zoo.root->AddComponent<BtnMenu_Manager>();
    menu->_character_Message_Manager = zoo.messageBox;
    zoo.menu = menu;
    const int language = SaveData::Instance().My_Language;
    engine::GameObject* page = zoo.pages.front();
    for (const MenuButton& entry : kButtons) {
        const std::string caption = entry.captionRow < 0
                                        ? std::string(entry.symbol)
                                        : Language_Other::Language_Btn(entry.captionRow, language);
        AddButton(
            entry.handler, page, entry.position, entry.size, caption,
            {.face = entry.face, .fontSize = entry.fontSize, .ink = kInk, .captionInset = {20.0f, 20.0f}})
            ->AddListener(menu, entry.handler);
    }
}

}  // namespace scenes
