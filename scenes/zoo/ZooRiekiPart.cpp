/*
 * Builds the away-income popup and the Rieki_Manager that runs it. The visible objects come first,
 * on a canvas of their own under the scene root; then the manager is added to the root itself and
 * given the popup, its amount text and the objects it works with. It reads the coin counter, the
 * message box, the animals and the pens from the shared record, so the builders that fill those
 * must run before it. At the end it puts the manager in zoo.income.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooOwnParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "stage/UI_Coin_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Rieki_Manager.h"
#include "zoo/Rieki_Zoo.h"
#include "zoo/Zoo_Set.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Alpha 130 of 255 darkens by about half, a little lighter than the 150 of AddZooDimming.
constexpr Color kDimming = Color::From255(0, 0, 0, 130);
constexpr Color kFrame = Color::From255(200, 150, 60);
constexpr Color kPanel = Color::From255(255, 248, 228);
constexpr Color kInk = Color::From255(40, 36, 30);
constexpr Color kAmountInk = Color::From255(200, 120, 0);
constexpr Color kClose = kCloseFace;

}  // namespace

void BuildZooRiekiPart(ZooScene& zoo) {
    // The captions are picked once, in the language saved when the scene is built.
    const int language = SaveData::Instance().My_Language;
    GameObject* popup = GameObject::Create("Canvas_Rieki", zoo.root);
    popup->AddComponent<engine::RectTransform>();
    popup->AddComponent<engine::Canvas>(kZooPopupOrder);
    AddImage("Dimming", popup, {0.0f, 0.0f}, {640.0f, 1136.0f}, kDimming);
    GameObject* frame = AddImage("Rieki_Frame", popup, {0.0f, 40.0f}, {540.0f, 420.0f}, kFrame)->gameObject();
    AddImage("Rieki_Panel", frame, {0.0f, 0.0f}, {524.0f, 404.0f}, kPanel)->raycastTarget = false;
    AddTitle("Text_Title", frame, {0.0f, 130.0f}, {480.0f, 100.0f},
             Language_Other::Language_UI(UiRow::AwayIncome, language), 32, kInk);
    // The counter's own coin, so that the popup's money reads as the counter's.
    engine::Image* coin = AddImage("Coin_Icon", frame, {-170.0f, 10.0f}, {64.0f, 64.0f}, Color::white());
    // The counter and its target coin may both be null; the icon then gets no sprite here and
    // stays a plain white image.
    if (zoo.coins && zoo.coins->_target_coin)
        if (const auto* icon = zoo.coins->_target_coin->GetComponent<engine::Image>())
            coin->sprite = icon->sprite;
    engine::Text* amount =
        AddLabel("Text_Rieki", frame, {20.0f, 10.0f}, {320.0f, 90.0f}, "0", 60, kAmountInk);
    AddLabel("Text_Tanka", frame, {210.0f, 6.0f}, {80.0f, 70.0f},
             Language_Other::Language_Tanka(TankaRow::Money, language), 36, kAmountInk);

    auto* income = zoo.root->AddComponent<Rieki_Manager>();
    income->_zoo_Small_Sprite_Manager = zoo.animals;
    income->_ui_Coin_Manager = zoo.coins;
    income->_rieki_canvas = popup;
    income->_character_Message_Manager = zoo.messageBox;
    if (zoo.messageBox) zoo.messageBox->_panels_beside.push_back(popup);
    income->_text_rieki = amount;
    // Pointers to the manager's separate per-area members let one area index choose among them,
    // and the writes land in the manager itself. With stg 1 and nam 3, zoo.earners[1][3] goes to
    // _zoo_1[3].
    const std::array animals{&income->_zoo_0, &income->_zoo_1, &income->_zoo_2, &income->_zoo_3};
    const std::array pens{&income->_zoo_set0, &income->_zoo_set1, &income->_zoo_set2, &income->_zoo_set3};
    // The bounds come from the manager's arrays, so these must not outgrow the record's 25 earners
    // and 5 pens per area. Entries of areas not open are copied as null: with Stage_Open 1, pens
    // are built for areas 0 and 1 only.
    for (std::size_t stg = 0; stg < animals.size(); ++stg) {
        for (std::size_t nam = 0; nam < animals[stg]->size(); ++nam)
            (*animals[stg])[nam] = zoo.earners[stg][nam];
        for (std::size_t basyo = 0; basyo < pens[stg]->size(); ++basyo)
            (*pens[stg])[basyo] = zoo.pens[stg][basyo];
    }
    AddButton("Btn_Rieki_Exit", frame, {0.0f, -140.0f}, {260.0f, 90.0f},
              Language_Other::Language_Btn(BtnRow::Close, language),
              {.face = kClose, .fontSize = 32, .ink = Color::white()})
        ->AddListener(income, "Btn_Exit");
    zoo.income = income;
}

}  // namespace scenes
