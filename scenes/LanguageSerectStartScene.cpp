#include "scenes/LanguageSerectStartScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"
#include "texts/Language_Serect_Manager.h"
#include "texts/Language_Serect_Start.h"
#include "texts/Word_Btn.h"
#include "texts/Word_UI.h"

#include <array>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kDim = Color::From255(0, 0, 0, 160);
constexpr Color kWindow = Color::From255(235, 246, 252);
constexpr Color kLanguageButton = art::ui::ToColor(art::palette::kIceLight);
constexpr Color kCloseButton = scenes::kCloseFace;
constexpr Color kMark = Color::From255(60, 170, 90);
constexpr Color kInk = Color::From255(40, 50, 70);

// Each language's button shows its own name, whatever language is current.
constexpr std::array<const char*, 3> kLanguageNames = {"简体中文", "English", "ภาษาไทย"};
// Rows lie at y = 170, 20 and -130; buttons 110 high at a step of 150 leave 40 units between them.
constexpr float kFirstButtonY = 170.0f;
constexpr float kButtonStep = 150.0f;

}  // namespace

namespace scenes {

Language_Serect_Manager* BuildLanguagePicker(GameObject* parent) {
    GameObject* holder = GameObject::Create("Language_Serect_Manager", parent);
    engine::RectTransform::Add(holder, {0, 0}, {0, 0});
    auto* manager = holder->AddComponent<Language_Serect_Manager>();

    GameObject* panel = GameObject::Create("Canvas_Language", parent);
    engine::RectTransform::Add(panel, {0, 0}, {640, 1136})->Stretch();
    panel->AddComponent<engine::Image>(kDim);  // takes every touch meant for the screen below
    manager->_canvas = panel;

    GameObject* window = AddCard("Window", panel, {0, 40}, {540, 760}, kWindow)->gameObject();
    AddLabel("UI_11", window, {0, 310}, {480, 80}, "Language settings", 40, kInk)
        ->gameObject()
        ->AddComponent<Word_UI>();

    for (int id = 0; id < static_cast<int>(kLanguageNames.size()); ++id) {
        const float y = kFirstButtonY - kButtonStep * static_cast<float>(id);
        GameObject* button =
            AddImage("Btn_Language" + std::to_string(id), window, {0, y}, {420, 110}, Color::white())
                ->gameObject();
        auto* press = button->AddComponent<engine::Button>();
        UseButtonLook(press, kLanguageButton);
        press->AddListener(manager, "Btn_Chk", id);
        const float lift = CaptionLift({420, 110});
        AddLabel("Name", button, {20, lift}, {280, 90}, kLanguageNames[id], 38, kInk);
        engine::Image* markLook = AddImage("Mark", button, {-140, lift}, {60, 60}, Color::white());
        UsePlateLook(markLook, kMark);
        GameObject* mark = markLook->gameObject();
        AddLabel("Check", mark, {0, 0}, {60, 60}, "✓", 44, Color::white());
        manager->_mark.push_back(mark);
        if (id == 2) manager->_btn_tai = button;
    }

    constexpr Vector2 kCloseSize{300, 100};
    GameObject* close = AddImage("Btn_Exit", window, {0, -290}, kCloseSize, Color::white())->gameObject();
    auto* press = close->AddComponent<engine::Button>();
    UseButtonLook(press, kCloseButton);
    press->AddListener(manager, "Btn_Exit");
    AddLabel("Btn_2", close, {0, CaptionLift(kCloseSize)}, CaptionBox(kCloseSize, {20, 24}), "Close", 36,
             CaptionInk(kCloseButton, Color::white()))
        ->gameObject()
        ->AddComponent<Word_Btn>();
    return manager;
}

void BuildLanguageSerectStartScene(engine::Scene&) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    // Created before the picker, so the picker's panel comes later among the canvas's children and
    // is drawn over this backdrop.
    AddImage("Haikei", root, {0, 0}, {640, 1136}, Color::From255(200, 225, 240));
    Language_Serect_Manager* picker = BuildLanguagePicker(root);

    GameObject* start = GameObject::Create("Language_Serect_Start");
    start->AddComponent<Language_Serect_Start>()->_language_Serect_Manager = picker;
}

}  // namespace scenes
