/*
 * Builds the equipment screen, where each row offers one upgrade with its description, its change,
 * its price and a buy button. BuildSetubiScreen creates the manager, gives it the shared links,
 * and then has BuildRow store each row's labels and button at the row's index. That index is also
 * bound to the button, so a tap on Btn_Get tells the manager which entries it concerns. The texts
 * that vary are left to the manager; only the title and the button captions are set here.
 */
#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SharedParts.h"
#include "scenes/labo/LaboParts.h"
#include "stage/UI_Coin_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Setubi_Manager.h"

namespace scenes::labo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The bottom 100 units stay clear for the zoo's banner.
constexpr float kFirstRowY = 330.0f;
// Rows of 178 units at a step of 190 leave gaps of 12. The four rows stand at 330, 140, -50 and
// -240, so the last ends at -329, above the close button's top at -365.
constexpr float kRowStep = 190.0f;
constexpr Vector2 kRowSize{600.0f, 178.0f};
constexpr Color kBackground = Color::From255(236, 232, 222);
constexpr Color kRowPanel = Color::From255(252, 250, 244);
constexpr Color kPriceInk = Color::From255(170, 110, 20);
// A picture a row, so the four upgrades tell apart at a glance; a mark, not a word, so that it reads
// the same in every language: a capsule, a drill bit, a shelf and a rope.
struct RowPicture {
    const char* label;
    Color colour;
};
// The order here is the row order, the same index that Btn_Get receives. A further row needs a
// picture too, or its label would be a null pointer.
constexpr std::array<RowPicture, Setubi_Manager::kRows> kRowPictures{{
    {"◎", Color::From255(100, 200, 90)},
    {"▼", Color::From255(110, 110, 200)},
    {"▦", Color::From255(90, 190, 150)},
    {"∿", Color::From255(90, 220, 210)},
}};
constexpr ButtonLook kBuyLook{.face = Color::From255(60, 170, 120), .fontSize = 28, .captionInset = {30, 16}};

void BuildRow(GameObject* canvas, Setubi_Manager& setubi, int row) {
    const std::size_t at = static_cast<std::size_t>(row);
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    GameObject* panel =
        AddCard(fmt::format("Setubi_{}", row), canvas, {0.0f, y}, kRowSize, kRowPanel)->gameObject();
    AddElement("Picture", panel, {-240.0f, 0.0f}, {96.0f, 96.0f})
        ->AddComponent<engine::Image>(
            PlaceholderNear("Setubi", kRowPictures[at].label, kRowPictures[at].colour))
        ->raycastTarget = false;
    // This label reaches right to 160, over the buy button's column, which starts at 140. It can
    // do so because it ends at 17, just above the button's top at 15.
    setubi._setumei_text[at] = AddLabel("Text_Setumei", panel, {-10.0f, 52.0f}, {340.0f, 70.0f}, "", 22, kInk,
                                        engine::TextAnchor::MiddleLeft);
    // Ends short of the buy button: a long from-to text (English "1Machine ⇒ 2Machine") shrinks.
    setubi._nakami_text[at] = AddLabel("Text_Nakami", panel, {-25.0f, -8.0f}, {310.0f, 48.0f}, "", 30, kInk,
                                       engine::TextAnchor::MiddleLeft);
    AddElement("Coin_Icon", panel, {-160.0f, -60.0f}, {36.0f, 36.0f})
        ->AddComponent<engine::Image>(CoinPicture())
        ->raycastTarget = false;
    setubi._coin_text[at] = AddLabel("Text_Coin", panel, {-20.0f, -60.0f}, {240.0f, 40.0f}, "", 30, kPriceInk,
                                     engine::TextAnchor::MiddleLeft);
    // The button's left edge is at 215 - 75 = 140, and the from-to text ends at -25 + 155 = 130,
    // which leaves 10 units between them.
    engine::Button* buy =
        AddButton(fmt::format("Btn_Setubi_{}", row), panel, {215.0f, -30.0f}, {150.0f, 90.0f},
                  Language_Other::Language_Btn(BtnRow::Purchase, PlayerLanguage()), kBuyLook);
    buy->AddListener(&setubi, "Btn_Get", row);
    setubi._btn[at] = buy->gameObject();
}

}  // namespace

Setubi_Manager* BuildSetubiScreen(GameObject* root, const SetubiLinks& links) {
    GameObject* holder = GameObject::Create("Setubi_Manager", root);
    // The manager sits on the holder and not on the canvas beneath it, so switching the canvas off
    // leaves the manager itself active.
    auto* setubi = holder->AddComponent<Setubi_Manager>();
    setubi->_ui_Coin_Manager = links.coins;
    setubi->_character_Message_Manager = links.box;
    setubi->_capsule_Manager = links.capsules;
    // The order counts: the first is the researcher of the second capsule, the second that of the
    // third.
    setubi->_kenkyuObj = {links.researcher1, links.researcher2};
    GameObject* canvas = AddCanvas("Canvas_Setubi", holder, kSetubiOrder);
    setubi->_canvas = canvas;
    AddImage("Haikei", canvas, {0.0f, 0.0f}, {640.0f, 1136.0f}, kBackground);
    AddTitle("Title", canvas, {0.0f, 445.0f}, {580.0f, 60.0f},
             Language_Other::Language_UI(UiRow::Facilities, PlayerLanguage()), 32, kInk);
    for (int row = 0; row < Setubi_Manager::kRows; ++row)
        BuildRow(canvas, *setubi, row);
    AddButton("Btn_Setubi_Close", canvas, {0.0f, -405.0f}, {260.0f, 80.0f},
              Language_Other::Language_Btn(BtnRow::Close, PlayerLanguage()), kCloseLook)
        ->AddListener(setubi, "Btn_Exit");
    return setubi;
}

}  // namespace scenes::labo
