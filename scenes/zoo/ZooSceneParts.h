#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Zoo_Small_Sprite_Manager;
class UI_Coin_Manager;
class Character_Message_Manager;
class Ad_Serifu_Mangaer;
class Canvas_Scroll;
class BtnMenu_Manager;
class Rieki_Manager;
class Zoo_Set;
class Btn_Kanban;
class Rieki_Zoo;

namespace scenes {

// The zoo scene is built from parts, one builder file each (pens, menu, income popup, visitor and
// keeper, encyclopedia, area chooser, debt screen, rescue list ...). The scene's builder makes the
// objects every part needs, in this record, and then hands it to each part's builder in turn
// (BuildZooParts in ZooScene.cpp); a part reads what it needs and sets the fields of the shared
// components it serves (the map's keeper, the menu's chooser, the signboards' encyclopedia).
//
// UI positions are local to a 640 x 1136 canvas with the origin in its middle, y up. The world has
// 100 reference pixels to a unit: page n of the map lies around world x = 6.4 n, and a UI point
// (x, y) of a page shows the world point (6.4 n + x / 100, y / 100).
struct ZooScene {
    static constexpr int kPens = 5;
    static constexpr int kAreas = 4;

    engine::GameObject* root = nullptr;    // the scene's managers live on it
    engine::GameObject* camera = nullptr;  // the world camera, moved by the map
    engine::GameObject* canvas = nullptr;  // the fixed UI above the strip: counter, page buttons

    // The strip's pages, 0 the main page and N + 1 area N's; each a 640 x 1136 element that slides
    // with the strip, and its world counterpart at x = 6.4 n.
    std::vector<engine::GameObject*> pages;
    std::vector<engine::GameObject*> worldPages;

    Zoo_Small_Sprite_Manager* animals = nullptr;
    UI_Coin_Manager* coins = nullptr;
    Character_Message_Manager* messageBox = nullptr;
    Ad_Serifu_Mangaer* adNotice = nullptr;
    Canvas_Scroll* map = nullptr;
    BtnMenu_Manager* menu = nullptr;
    Rieki_Manager* income = nullptr;

    // By area and pen; null for the areas not open yet.
    std::array<std::array<Zoo_Set*, kPens>, kAreas> pens{};
    std::array<std::array<Btn_Kanban*, kPens>, kAreas> signs{};
    std::array<std::array<Rieki_Zoo*, kPens * kPens>, kAreas> earners{};  // the animals, by number
};

// Canvas orders of the zoo's layers, bottom to top. A part with a full-screen panel makes its own
// canvas at kZooPanelOrder; the message box and the ad notice stay above every panel.
inline constexpr int kZooUiOrder = 0;
inline constexpr int kZooPanelOrder = 20;
inline constexpr int kZooPopupOrder = 30;
inline constexpr int kZooMessageOrder = 40;  // the message box of the exploration scene's builder
inline constexpr int kZooAdNoticeOrder = 60;

// The full-screen dim layer under a zoo panel; it also takes the taps meant for the zoo below.
engine::Image* AddZooDimming(engine::GameObject* parent, const std::string& name = "Dimming");

// World page n's middle.
inline constexpr float kZooPageWorldWidth = 6.4f;
inline constexpr float kZooPixelsPerUnit = 100.0f;
inline engine::Vector2 ZooWorldPoint(int page, engine::Vector2 ui) {
    return {kZooPageWorldWidth * static_cast<float>(page) + ui.x / kZooPixelsPerUnit,
            ui.y / kZooPixelsPerUnit};
}

}  // namespace scenes
