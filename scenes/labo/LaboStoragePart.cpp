/*
 * Builds the ice storage: a counter, a scrolling list and a close button, with a template for the
 * list's cells. BuildStorageScreen creates the manager first, because each cell refers back to it,
 * then gives Hokanko_Page_Gloop the template and the parts of the scroll view. Each cell carries
 * its own Hokanko_Page_Pre, which takes the taps on its two buttons and holds links to the
 * capsules, the pictures and the message box.
 */
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "scenes/labo/LaboParts.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Hokanko_Page_Gloop.h"
#include "zoo/lab/Hokanko_Page_Pre.h"

namespace scenes::labo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Three cells a row; the first cell's thaw button stands where the tutorial points. The bottom
// 100 units stay clear for the zoo's banner.
constexpr Vector2 kViewAt{0.0f, 35.0f};
// The view spans -330 to 400, between the counter's lower edge at 412 and the close button's top
// at -355.
constexpr Vector2 kViewSize{600.0f, 730.0f};
// Three cells take 570 of the view's 600 units, so any gaps between them must fit in the remaining
// 30.
constexpr Vector2 kCellSize{190.0f, 250.0f};
// The thaw button reaches up to -30 + 50 = 20, exactly where the ice picture begins at 70 - 50 =
// 20, so the two touch without overlapping.
constexpr Vector2 kThawAt{-3.0f, -30.0f};
constexpr Vector2 kThawSize{100.0f, 100.0f};
// The button spans 53 to 93 across and 83 to 123 up, inside the cell's half size of 95 by 125 and
// clear of the ice, which ends at 50.
constexpr Vector2 kDeleteAt{73.0f, 103.0f};
constexpr Vector2 kDeleteSize{40.0f, 40.0f};
constexpr Vector2 kIceAt{0.0f, 70.0f};
constexpr Color kBackground = Color::From255(222, 236, 244);
constexpr Color kView = Color::From255(200, 220, 232);
constexpr Color kCell = Color::From255(250, 252, 255);
constexpr Color kBarTrack = Color::From255(180, 196, 210);
constexpr Color kBarHandle = Color::From255(80, 130, 180);
constexpr ButtonLook kThawLook{.face = Color::From255(60, 170, 120), .fontSize = 24, .captionInset = {8, 8}};
constexpr ButtonLook kDeleteLook{.face = Color::From255(210, 80, 80), .fontSize = 22, .captionInset = {4, 4}};

// Hands Resources::Build a function that makes one complete cell under the parent it is given.
// Everything inside must come from that parent and the captured values, not from content.
GameObject* BuildCellTemplate(GameObject* content, Hokanko_Manager* manager, const StorageLinks& links) {
    engine::Ref<Hokanko_Manager> screen(manager);
    engine::Ref<Capsule_Manager> capsules(links.capsules);
    engine::Ref<Zoo_Sprite_Manager> pictures(links.pictures);
    engine::Ref<Character_Message_Manager> box(links.box);
    const int lang = PlayerLanguage();
    return engine::Resources::Build(
        [screen, capsules, pictures, box, lang](GameObject* parent) {
            // The captures are by value, the language included, so the function does not depend on
            // the locals of BuildCellTemplate.
            GameObject* cell = GameObject::Create("Hokanko_Cell", parent);
            auto* place = cell->AddComponent<RectTransform>(kCellSize);
            // The anchor is the top centre of the parent and the pivot is the cell's own top-left
            // corner. A position of (-285, 0) therefore puts the cell from -285 to -95, against
            // the top edge.
            place->anchorMin = place->anchorMax = {0.5f, 1.0f};
            place->pivot = {0.0f, 1.0f};
            auto* card = cell->AddComponent<engine::Image>();
            card->raycastTarget = false;
            UseCardLook(card, kCell);
            auto* piece = cell->AddComponent<Hokanko_Page_Pre>();
            piece->_capsule_Manager = capsules;
            piece->_hokanko_Manager = screen;
            piece->_zoo_Sprite_Manager = pictures;
            piece->_character_Message_Manager = box;
            auto* ice =
                AddElement("Zoo_Image", cell, kIceAt, {100.0f, 100.0f})->AddComponent<engine::Image>();
            ice->raycastTarget = false;
            piece->_zoo_image = ice;
            // The listeners bind to the piece made in this same run, so a cell's buttons act on
            // that cell.
            AddButton("Btn_Kaitou", cell, kThawAt, kThawSize, Language_Other::Language_UI(UiRow::Thaw, lang),
                      kThawLook)
                ->AddListener(piece, "Btn_Kaitou");
            AddButton("Btn_Sakujyo", cell, kDeleteAt, kDeleteSize, "×", kDeleteLook)
                ->AddListener(piece, "Btn_Sakujyo");
            return cell;
        },
        content);
}

}  // namespace

Hokanko_Manager* BuildStorageScreen(GameObject* root, const StorageLinks& links) {
    GameObject* holder = GameObject::Create("Hokanko_Manager", root);
    auto* manager = holder->AddComponent<Hokanko_Manager>();
    GameObject* canvas = AddCanvas("Canvas_Hokanko", holder, kStorageOrder);
    manager->_canvasObj = canvas;
    const int lang = PlayerLanguage();
    AddImage("Haikei", canvas, {0.0f, 0.0f}, {640.0f, 1136.0f}, kBackground);
    AddTitle("Title", canvas, {-130.0f, 500.0f}, {360.0f, 60.0f},
             Language_Other::Language_UI(UiRow::Storage, lang), 40, kInk);
    manager->_text_cnt = AddLabel("Text_Cnt", canvas, {-130.0f, 440.0f}, {300.0f, 56.0f}, "00/10", 44, kInk);

    auto [scroll, content] =
        AddScrollView("Hokanko_View", canvas, kViewAt, kViewSize, kView, ScrollAxis::Vertical);
    auto* list = holder->AddComponent<Hokanko_Page_Gloop>();
    // The template needs the manager and the content object, so both are made before this line.
    list->_page_Pre = BuildCellTemplate(content->gameObject(), manager, links);
    list->_page_Put = content->gameObject();
    list->_page_ScrollContent = content;
    list->_page_ScrollView = scroll->GetComponent<RectTransform>();
    list->_page_ScrollView_ScrollRect = scroll;
    // The bar's centre is at 300 + 12 = 312, so it spans 305 to 319: outside the view, yet within
    // the screen's half width of 320.
    list->_page_Scrollbar = AddScrollbar(canvas, {kViewSize.x / 2 + 12.0f, kViewAt.y}, {14.0f, kViewSize.y},
                                         engine::Scrollbar::Direction::BottomToTop, kBarTrack, kBarHandle)
                                ->gameObject();
    manager->_hokanko_Page_Gloop = list;

    AddButton("Btn_Hokanko_Close", canvas, {0.0f, -400.0f}, {260.0f, 90.0f},
              Language_Other::Language_Btn(BtnRow::Close, lang), kCloseLook)
        ->AddListener(manager, "Btn_Exit");
    return manager;
}

}  // namespace scenes::labo
