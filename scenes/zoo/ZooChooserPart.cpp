/*
 * Builds the panel on which the player picks an exploration area, with one button per area, a fee
 * plate on each and a close button. Everything hangs directly under the chooser's canvas, so the
 * positions are screen positions and not relative to the panel. Drawing follows creation order:
 * dimming, panel, title, marker, then the areas. The chooser component on the root receives the
 * parts by area index, and its buttons call back into it.
 */
#include "scenes/zoo/ZooChooserPart.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "texts/Word_Btn.h"
#include "texts/Word_UI.h"
#include "zoo/BtnMenu_Manager.h"
#include "zoo/TansakuEria_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kPanel = Color::From255(34, 56, 92);
constexpr Color kTitleInk = Color::From255(255, 255, 255);
constexpr Color kAreaInk = Color::From255(30, 30, 40);
constexpr Color kFeeBack = Color::From255(255, 255, 255, 200);
constexpr Color kFeeInk = Color::From255(120, 70, 0);
constexpr Color kMarker = Color::From255(70, 76, 90, 230);
constexpr Color kMarkerInk = Color::From255(210, 214, 226);

// One face an area, the colours of its ground in the exploration.
constexpr std::array<Color, TansakuEria_Manager::kAreas> kAreaFaces{
    Color::From255(160, 220, 140), Color::From255(240, 170, 170), Color::From255(250, 210, 120),
    Color::From255(170, 200, 250)};

constexpr Vector2 kAreaSize{500, 150};
// Area i stands at 268 - 172 * i, so at 268, 96, -76 and -248, with gaps of 22 between buttons 150
// high. The last ends at -323, above the close button's top at -350. The tutorial points at the
// first place, so moving it means changing the tutorial too.
constexpr float kFirstAreaY = 268;
constexpr float kAreaStep = 172;
constexpr float kTitleY = 440;
// The panel stands between the coin counter's row and the banner ad (the bottom 100 units), and
// its close button whole above the banner.
constexpr Vector2 kPanelAt{0, 50};
// Reaches from -458 to 558, which leaves 10 units above the banner's top at -468.
constexpr Vector2 kPanelSize{580, 1016};
constexpr float kCloseY = -392;

}  // namespace

TansakuEria_Manager* BuildAreaChooser(GameObject* root, Character_Message_Manager* box,
                                      UI_Coin_Manager* coins) {
    GameObject* canvas = GameObject::Create("Canvas_TansakuEria", root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kChooserOrder);
    auto* chooser = root->AddComponent<TansakuEria_Manager>();
    chooser->_canvas = canvas;
    chooser->_character_Message_Manager = box;
    chooser->_ui_Coin_Manager = coins;

    AddZooDimming(canvas);  // the zoo below takes no taps
    // The panel lets touches through to the dimming behind it, which stops them from reaching the
    // zoo.
    AddCard("Eria_Panel", canvas, kPanelAt, kPanelSize, kPanel)->raycastTarget = false;
    AddTitle("UI_22", canvas, {0, kTitleY}, {540, 80}, "", 44, kTitleInk)
        ->gameObject()
        ->AddComponent<Word_UI>();

    // Under the canvas itself, so that a button's local position is its place on the screen.
    GameObject* marker = AddCard("NextStg", canvas, {0, 0}, kAreaSize, kMarker)->gameObject();
    AddLabel("NextStg_Text", marker, {0, 0}, {460, 120}, "？？？", 54, kMarkerInk);
    for (int i = 0; i < TansakuEria_Manager::kAreas; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float y = kFirstAreaY - kAreaStep * static_cast<float>(i);
        GameObject* area =
            AddImage(fmt::format("Btn_Haikei{}", i), canvas, {0, y}, kAreaSize, Color::white())->gameObject();
        auto* press = area->AddComponent<engine::Button>();
        UseButtonLook(press, kAreaFaces[at]);
        // The index goes along with the call, so one method serves all the areas; it matches the
        // index in the arrays below.
        press->AddListener(chooser, "Btn_Haikei", i);
        chooser->_haikeiObj[at] = area;
        const float lift = CaptionLift(kAreaSize);
        chooser->_eriat_text[at] = AddLabel("Eria_Text", area, {-70, lift}, {330, 110}, "", 36, kAreaInk);
        // Names differ in length by language, so the text shrinks from 36 down to 18 to fit its
        // box.
        chooser->_eriat_text[at]->resizeTextForBestFit = true;
        chooser->_eriat_text[at]->resizeTextMaxSize = 36;
        chooser->_eriat_text[at]->resizeTextMinSize = 18;
        // Raised by the same lift as the name, so both sit level on the button's face. On the
        // 164-wide plate the coin ends at x -32 and the amount begins at -30.
        GameObject* fee = AddElement("Fee", area, {145, lift}, {164, 64});
        auto* plate = fee->AddComponent<engine::Image>();
        plate->raycastTarget = false;
        UsePlateLook(plate, kFeeBack);
        AddElement("Coin", fee, {-54, 0}, {44, 44})
            ->AddComponent<engine::Image>(CoinPicture())
            ->raycastTarget = false;
        chooser->_coin_text[at] = AddLabel("Coin_Text", fee, {20, 0}, {100, 56}, "", 30, kFeeInk);
    }
    // Has the size of an area button, so it can fill an area's place exactly. Being made before
    // the buttons, it is drawn beneath them.
    chooser->_nextStg = marker;

    engine::Button* close = AddButton("Btn_TansakuEria_Exit", canvas, {0, kCloseY}, {260, 84}, "",
                                      {.face = kCloseFace, .fontSize = 32});
    GameObject* caption = close->gameObject()->children().front();
    caption->SetName("Btn_2");  // "Close", in the player's language
    caption->AddComponent<Word_Btn>();
    close->AddListener(chooser, "Btn_Exit");
    return chooser;
}

// The message box and the coin counter are copied into the chooser here, so the zoo record must
// hold them already. Without a menu the chooser is still built, but nothing here links to it.
void BuildZooChooserPart(ZooScene& zoo) {
    TansakuEria_Manager* chooser =
        BuildAreaChooser(GameObject::Create("TansakuEria_Manager", zoo.root), zoo.messageBox, zoo.coins);
    if (zoo.menu) zoo.menu->_tansakuEria_Manager = chooser;
}

}  // namespace scenes
