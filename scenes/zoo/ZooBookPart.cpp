/*
 * Builds the encyclopedia and the trophy button, and ties them to the zoo's existing objects. The
 * book is a tree of one canvas: the list page with its cells, and the detail panel as the list's
 * last child, covering it. The cells are made before the detail exists, so the links between them
 * are set in a loop at the end. Both pages use the same size constants, star row, close button and
 * NEW mark, so a change to one of these shows in both. The signboards and the trophy receive plain
 * pointers, which means that the zoo record must be filled before this part is built.
 */
#include "scenes/zoo/ZooBookPart.h"

#include <fmt/format.h>

#include <string>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "texts/Word_Btn.h"
#include "texts/Word_UI.h"
#include "zoo/Book_List.h"
#include "zoo/Book_Manager.h"
#include "zoo/Book_PikUp.h"
#include "zoo/Book_Zoo.h"
#include "zoo/Btn_Kanban.h"
#include "zoo/Level_Cup_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kDimming = Color::From255(0, 0, 0, 140);
constexpr Color kBookFrame = Color::From255(110, 76, 46);
constexpr Color kBookPage = Color::From255(252, 244, 224);
constexpr Color kCell = Color::From255(236, 222, 190);
// Each animal stands in a little framed scene of sky and snow.
constexpr const char* kPictureBack = "Book/Frame";
constexpr Color kInk = Color::From255(50, 36, 24);
constexpr Color kSoftInk = Color::From255(120, 96, 70);
constexpr Color kNewMark = Color::From255(220, 50, 50);
constexpr Color kTrophyFace = Color::From255(70, 60, 110, 220);
constexpr Color kStarInk = Color::From255(255, 210, 60);

// The book stands above the banner ad (the bottom 100 units); the detail page lies exactly over
// the list's, so that nothing of the list shows around it.
constexpr Vector2 kBookAt{0, 50};
// Centred at y 50, the page reaches from -440 to 540, and the frame, 16 larger, from -448 to 548.
// On a screen 1136 high the banner's top is at -468, so 20 units stay free above it.
constexpr Vector2 kBookSize{600, 980};
constexpr float kTitleY = 420;
constexpr float kFirstCellY = 280;
// A cell is 136 high, so rows are 10 apart. Five rows stand at 280, 134, -12, -158 and -304; the
// last ends at -372, and the close button begins at -388. A sixth row would run into it.
constexpr float kCellStep = 146;
constexpr Vector2 kCellSize{560, 136};
constexpr float kCellPictureX = -205;
constexpr float kCellTextX = 60;
constexpr Vector2 kStarSize{40, 40};
constexpr float kStarStep = 46;
constexpr Vector2 kCloseSize{260, 84};
constexpr float kCloseY = -430;
constexpr Vector2 kTrophySize{170, 190};
constexpr Vector2 kTrophyAt{-225, 48};  // beside the exploration button of the main page

constexpr Color kStarOn = Color::From255(240, 200, 60);
constexpr Color kStarOff = Color::From255(140, 160, 200);
constexpr Color kBronze = Color::From255(205, 127, 50);
constexpr Color kSilver = Color::From255(200, 210, 225);
constexpr Color kGold = Color::From255(250, 210, 40);

void AddPicture(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, const char* picture) {
    // Decoration must not catch the touch, or a tap on the picture would miss the button
    // underneath.
    AddElement(name, parent, at, size)->AddComponent<engine::Image>(std::string(picture))->raycastTarget =
        false;
}

// Index 0 is the unlit star and index 1 the lit one; AddStars relies on this order for its
// starting picture.
Book_Zoo::StarPictures StarPictures() {
    return {PlaceholderNear("Hosi", "★", kStarOff), PlaceholderNear("Hosi", "★", kStarOn)};
}

const ButtonLook kCloseLook{.face = kCloseFace, .fontSize = 32};

// A button whose caption is a row of Language_Btn, filled in the player's language when it starts.
engine::Button* AddWordButton(GameObject* parent, Vector2 position, Vector2 size, int row,
                              const ButtonLook& look, const std::string& name) {
    engine::Button* button = AddButton(name, parent, position, size, "", look);
    // Relies on AddButton making the caption as the button's first child. The row number is handed
    // on only through the object's name, so renaming the caption would lose it.
    GameObject* caption = button->gameObject()->children().front();
    caption->SetName(fmt::format("Btn_{}", row));
    caption->AddComponent<Word_Btn>();
    return button;
}

Book_Zoo::Stars AddStars(GameObject* row) {
    Book_Zoo::Stars stars;
    for (int i = 0; i < 5; ++i) {
        // Centres five stars on the row: x runs -92, -46, 0, 46, 92. Each is 40 wide, so the gaps
        // are 6 and the whole takes 224 of the row's 240.
        const float x = (static_cast<float>(i) - 2.0f) * kStarStep;
        engine::Image* star = AddImage(fmt::format("Star{}", i), row, {x, 0}, kStarSize, Color::white());
        star->sprite = StarPictures()[0];
        star->raycastTarget = false;
        stars.emplace_back(star);
    }
    return stars;
}

GameObject* AddNewMark(GameObject* parent, Vector2 position) {
    engine::Image* mark = AddImage("NEW", parent, position, {84, 36}, Color::white());
    mark->sprite = PlaceholderNear("Book", "NEW", kNewMark);
    mark->raycastTarget = false;
    return mark->gameObject();
}

// The whole card is the button, and its images let touches through to it. The picture's backing
// ends at x -147 and the text begins at -140, so the two columns stay apart. The NEW mark comes
// last and thus lies over the picture's corner. _book_pikup and _pikUpObj are not set here;
// BuildEncyclopedia fills them once the detail panel exists.
Book_Zoo* AddCell(int i, GameObject* list, Zoo_Small_Sprite_Manager* sprites) {
    const float y = kFirstCellY - kCellStep * static_cast<float>(i);
    GameObject* object = AddCard(fmt::format("Book_Zoo{}", i), list, {0, y}, kCellSize, kCell)->gameObject();
    auto* cell = object->AddComponent<Book_Zoo>();
    object->AddComponent<engine::Button>()->AddListener(cell, "Btn_ZooUp");
    cell->_zoo_Small_Sprite_Manager = sprites;
    AddPicture("Picture_Back", object, {kCellPictureX, 0}, {116, 116}, kPictureBack);
    cell->_zoo_image = AddImage("Zoo_Image", object, {kCellPictureX, 0}, {100, 100}, Color::white());
    cell->_zoo_image->raycastTarget = false;
    cell->_text_syu = AddLabel("Text_Syu", object, {kCellTextX, 28}, {400, 56}, "", 30, kInk);
    GameObject* stars = AddElement("Lv_Gloop", object, {kCellTextX, -30}, {240, 44});
    cell->_lv_gloop = stars;
    cell->_lv_Image = AddStars(stars);
    cell->_on_off = StarPictures();
    cell->_newObj = AddNewMark(object, {-236, 46});
    return cell;
}

// Uses the list's own full-screen size, kBookAt and kBookSize, which is what makes it cover the
// list page. Name, area, picture, stars and values are created empty or with starting pictures,
// and their components are stored in the detail's fields.
Book_PikUp* BuildDetail(GameObject* parent, Zoo_Small_Sprite_Manager* sprites) {
    GameObject* panel = AddElement("Book_PikUp", parent, {0, 0}, {640, 1136});
    panel->AddComponent<engine::Image>(kDimming);  // takes the touches meant for the list below
    auto* detail = panel->AddComponent<Book_PikUp>();
    detail->_zoo_Small_Sprite_Manager = sprites;
    GameObject* frame =
        AddCard("PikUp_Frame", panel, kBookAt, kBookSize + Vector2{16, 16}, kBookFrame)->gameObject();
    GameObject* page = AddCard("PikUp_Page", frame, {0, 0}, kBookSize, kBookPage)->gameObject();

    detail->_text_name = AddLabel("Text_Name", page, {0, 370}, {520, 60}, "", 40, kInk);
    detail->_text_eria = AddLabel("Text_Eria", page, {0, 318}, {520, 40}, "", 26, kSoftInk);
    AddPicture("Picture_Back", page, {0, 175}, {236, 236}, kPictureBack);
    detail->_zoo_image = AddImage("Zoo_Image", page, {0, 175}, {100, 100}, Color::white());
    detail->_zoo_image->raycastTarget = false;
    // Doubles the 100-unit picture to 200, which leaves 18 on each side inside the 236-unit
    // backing.
    detail->_zoo_image->transform().localScale = {2.0f, 2.0f, 1.0f};
    detail->_newObj = AddNewMark(page, {-150, 280});
    detail->_text_syurui = AddLabel("Text_Syurui", page, {0, 20}, {520, 56}, "", 34, kInk);
    GameObject* stars = AddElement("Lv_Gloop", page, {0, -36}, {240, 44});
    detail->_lv_Image = AddStars(stars);
    detail->_on_off = StarPictures();

    // This caption and UI_16 are fixed texts whose row is in the object's name; each stands above
    // a label that the detail component holds.
    AddLabel("UI_15", page, {0, -96}, {520, 60}, "", 22, kSoftInk)->gameObject()->AddComponent<Word_UI>();
    detail->_text_kaitou = AddLabel("Text_Kaitou", page, {0, -140}, {520, 44}, "", 32, kInk);
    AddLabel("UI_16", page, {0, -192}, {520, 40}, "", 22, kSoftInk)->gameObject()->AddComponent<Word_UI>();
    detail->_text_rieki = AddLabel("Text_Rieki", page, {0, -234}, {520, 44}, "", 32, kInk);
    AddWordButton(page, {0, kCloseY}, kCloseSize, 2, kCloseLook, "Btn_PikUp_Exit")
        ->AddListener(detail, "Btn_Exit");
    return detail;
}

}  // namespace

Book_Manager* BuildEncyclopedia(GameObject* root, Zoo_Small_Sprite_Manager* sprites) {
    GameObject* canvas = GameObject::Create("Canvas_Book", root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kBookOrder);
    // The manager sits on the root and not on the canvas, so switching the canvas off does not
    // switch off the component that refers to it.
    auto* book = root->AddComponent<Book_Manager>();
    book->_canvas = canvas;

    GameObject* listObject = AddElement("Book_List", canvas, {0, 0}, {640, 1136});
    listObject->AddComponent<engine::Image>(kDimming);  // the zoo below takes no taps while it is open
    auto* list = listObject->AddComponent<Book_List>();
    list->_zoo_Small_Sprite_Manager = sprites;
    GameObject* frame =
        AddCard("Book_Frame", listObject, kBookAt, kBookSize + Vector2{16, 16}, kBookFrame)->gameObject();
    GameObject* page = AddCard("Book_Page", frame, {0, 0}, kBookSize, kBookPage)->gameObject();
    list->_text_name = AddLabel("Text_Name", page, {0, kTitleY}, {540, 70}, "", 42, kInk);

    for (int i = 0; i < Zoo_Small_Sprite_Manager::kPerPen; ++i)
        list->_book_zoo[static_cast<std::size_t>(i)] = AddCell(i, page, sprites);
    AddWordButton(page, {0, kCloseY}, kCloseSize, 2, kCloseLook, "Btn_Book_Exit")
        ->AddListener(list, "Btn_Exit");

    // Made last, so that it lies over the list.
    Book_PikUp* detail = BuildDetail(listObject, sprites);
    // Links both ways: a cell gets the detail component and its object, and the detail gets the
    // cells in list order, so index i means the same animal place in both. This has to run after
    // the cells and the detail are made.
    for (const engine::Ref<Book_Zoo>& cell : list->_book_zoo) {
        cell->_book_pikup = detail;
        cell->_pikUpObj = detail->gameObject();
        detail->_book_Zoo.push_back(cell);
    }
    list->_book_pikupObj = detail->gameObject();
    book->_book_list = list;
    book->_book_pikup = detail;
    return book;
}

Level_Cup_Manager* BuildTrophy(GameObject* page, Vector2 position, Zoo_Small_Sprite_Manager* sprites,
                               Character_Message_Manager* box) {
    GameObject* object = AddImage("Btn_Cup", page, position, kTrophySize, Color::white())->gameObject();
    auto* cup = object->AddComponent<Level_Cup_Manager>();
    auto* press = object->AddComponent<engine::Button>();
    UseButtonLook(press, kTrophyFace);
    press->AddListener(cup, "Btn_Cup");
    cup->_zoo_Small_Sprite_Manager = sprites;
    cup->_character_Message_Manager = box;
    // A cup mark in the cup's metal: the same in every language.
    cup->_sprite = {PlaceholderNear("Cup/Bronze", "♛", kBronze), PlaceholderNear("Cup/Silver", "♛", kSilver),
                    PlaceholderNear("Cup/Gold", "♛", kGold)};
    cup->_cupImage = AddImage("Cup_Image", object, {0, 22}, {120, 120}, Color::white());
    // Starts with the first of the three metals, so the image has a picture from the moment it is
    // built.
    cup->_cupImage->sprite = cup->_sprite[0];
    cup->_cupImage->raycastTarget = false;
    // On the face, above its lip.
    const float faceBottom =
        kTrophySize.y / 2 - static_cast<float>(art::ui::FaceBottom(kTrophySize.x, kTrophySize.y));
    // FaceBottom counts down from the button's top, so it is taken from half the height to get a
    // position relative to the centre. The label is 36 high; lifting its centre by 19 keeps its
    // lower edge one unit above the lip.
    cup->_lv_text = AddLabel("Lv_Text", object, {0, faceBottom + 19}, {160, 36}, "", 28, kStarInk);
    return cup;
}

// All signboards share one book. Places in the sign table may be null and are skipped. The page
// list must not be empty, since the trophy goes on its first page, and signs added after this call
// would have no book.
void BuildZooBookPart(ZooScene& zoo) {
    Book_Manager* book = BuildEncyclopedia(GameObject::Create("Book_Manager", zoo.root), zoo.animals);
    for (const auto& area : zoo.signs) {
        for (Btn_Kanban* sign : area) {
            if (sign) sign->_book_manager = book;
        }
    }
    BuildTrophy(zoo.pages.front(), kTrophyAt, zoo.animals, zoo.messageBox);
}

}  // namespace scenes
