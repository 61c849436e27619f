#include <array>
#include <string>

#include <fmt/format.h>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    const char* place = nullptr;  // the building its picture shows, if any
};

// The exploration and laboratory buttons stand where the tutorial's pointer shows them.
constexpr std::array<MenuButton, 7> kButtons{{
    {"Btn_Tansaku", {0.0f, 48.0f}, {250.0f, 200.0f}, 11, "", Color::From255(250, 170, 70), 44, "Tansaku"},
    {"Btn_Labo", {-160.0f, 255.0f}, {300.0f, 200.0f}, 12, "", Color::From255(120, 200, 240), 38, "Labo"},
    {"Btn_Kyugo", {160.0f, 255.0f}, {300.0f, 200.0f}, 13, "", Color::From255(240, 150, 170), 34, "Kyugo"},
    {"Btn_Syakin", {-160.0f, -170.0f}, {300.0f, 120.0f}, 14, "", Color::From255(200, 170, 120), 30, "Syakin"},
    {"Btn_Shop", {160.0f, -170.0f}, {300.0f, 120.0f}, 15, "", Color::From255(170, 210, 130), 30, "Shop"},
    {"Btn_Ending", {-160.0f, -300.0f}, {300.0f, 90.0f}, -1, "↺ ★", Color::From255(190, 170, 220), 40},
    {"Btn_Cregit", {160.0f, -300.0f}, {300.0f, 90.0f}, -1, "⚙", Color::From255(200, 200, 210), 44},
}};

// A place's button shows its building: above the caption on a tall button, left of it on a wide one.
void ShowPlace(engine::Button* button, const MenuButton& entry) {
    engine::GameObject* object = button->gameObject();
    engine::GameObject* label = object->FindChild("Text");
    auto* text = label->GetComponent<engine::Text>();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = entry.fontSize;
    auto* caption = label->GetComponent<engine::RectTransform>();
    const Vector2 size = entry.size;
    const bool wide = size.x > size.y * 1.9f;
    const float side = wide ? size.y * 0.86f : size.y * 0.6f;
    const Vector2 at = wide ? Vector2{-size.x / 2.0f + side / 2.0f + 8.0f, 0.0f}
                            : Vector2{0.0f, size.y / 2.0f - side / 2.0f - 6.0f};
    AddElement("Picture", object, at, {side, side})
        ->AddComponent<engine::Image>(fmt::format("Place/{}", entry.place))
        ->raycastTarget = false;
    if (wide) {
        // Clear of the pill's round right end.
        const float end = size.y * 0.3f;
        caption->sizeDelta = {size.x - side - 30.0f - end, size.y - 20.0f};
        caption->SetAnchoredPosition({(side + 8.0f - end) / 2.0f, CaptionLift(size)});
    } else {
        // Between the building and the face's lower edge, clear of the lip.
        const float pictureBottom = size.y / 2.0f - side - 6.0f;
        const float faceBottom = size.y / 2.0f - static_cast<float>(art::ui::FaceBottom(size.x, size.y));
        caption->sizeDelta = {size.x - 30.0f, pictureBottom - faceBottom - 2.0f};
        caption->SetAnchoredPosition({0.0f, (pictureBottom + faceBottom) / 2.0f});
    }
}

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
        engine::Button* button = AddButton(
            entry.handler, page, entry.position, entry.size, caption,
            {.face = entry.face, .fontSize = entry.fontSize, .ink = kInk, .captionInset = {20.0f, 20.0f}});
        button->AddListener(menu, entry.handler);
        if (entry.place) ShowPlace(button, entry);
    }
}

}  // namespace scenes
