/*
 * Builds the rescue list's screen: a canvas with a scrolling list window and, later among its
 * children, a detail panel. The work runs inwards from BuildZooKyugoPart, which hands the finished
 * Kyugo_Manager to the main menu. Rows are not made here; the list component receives a template
 * whose builder wires each new row to the manager and to the detail panel's widgets. That sharing
 * fixes the order: manager and canvas first, then the list, the detail panel, and the row template
 * last.
 */
#include "scenes/zoo/ZooKyugoPart.h"

#include <fmt/format.h>

#include "art/people/PeoplePictures.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "texts/Word_Btn.h"
#include "zoo/BtnMenu_Manager.h"
#include "zoo/Kyugo_Manager.h"
#include "zoo/Kyugo_Page_Gloop.h"
#include "zoo/Kyugo_Page_Pre.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kPeople = Kyugo_Page_Pre::kPeople;
constexpr Color kWindowEdge = Color::From255(150, 80, 100);
constexpr Color kWindow = Color::From255(252, 240, 244);
constexpr Color kView = Color::From255(236, 220, 228);
constexpr Color kRow = Color::From255(255, 255, 255);
constexpr Color kInk = Color::From255(60, 40, 50);
constexpr Color kNumberInk = Color::From255(170, 90, 110);
constexpr Color kClose = kCloseFace;
constexpr Color kBarTrack = Color::From255(220, 200, 210);
constexpr Color kBarHandle = Color::From255(170, 90, 110);
constexpr Vector2 kWindowSize{580, 940};
constexpr Vector2 kViewAt{0, -10};
// The view is centred at y -10, so it spans -375 to 355. The close button, 80 high at -420, has
// its top edge at -380, which leaves 5 units between them. A taller view would run under the
// button.
constexpr Vector2 kViewSize{540, 730};
constexpr Vector2 kRowSize{520, 110};
constexpr Vector2 kPanelSize{520, 700};

// Nests three elements: the dimming, an edge card 12 larger than `size`, and the inner card 8
// smaller, so 580x940 gives a frame of 592x952 and a window of 572x932. Returns the innermost one,
// and callers climb two parents to reach the dimming. Another level of nesting here would break
// both of those climbs.
GameObject* AddWindow(const char* name, GameObject* parent, Vector2 size) {
    GameObject* panel = AddZooDimming(parent, name)->gameObject();
    GameObject* frame = AddCard("Frame", panel, {0, 20}, size + Vector2{12, 12}, kWindowEdge)->gameObject();
    return AddCard("Window", frame, {-4, 4}, size - Vector2{8, 8}, kWindow)->gameObject();
}

// A row's picture of each person: their portrait.
std::string PersonPicture(int nam) {
    return art::people::RescuedFaceName(nam);
}

// The detail panel's widgets, gathered so that the row template can point at them. It owns nothing
// and is needed only while the screen is being built. `figures` is indexed by person number.
struct Panel {
    engine::Text* name = nullptr;
    engine::Text* line = nullptr;
    std::array<GameObject*, kPeople> figures{};
    GameObject* question = nullptr;
};

Panel BuildDetailPanel(GameObject* canvas, Kyugo_Manager& screen) {
    GameObject* window = AddWindow("Kyugo_Up", canvas, kPanelSize);
    // Two parents up is the dimming element, so switching this object takes the dimming, frame and
    // window along together.
    screen._canvas_Up = window->parent()->parent();
    Panel panel;
    AddCard("Stage", window, {0, 130}, {300, 300}, kView);
    for (int nam = 0; nam < kPeople; ++nam) {
        // The figures all lie on the same spot and start inactive; only the question mark, made
        // after them, is left active here.
        panel.figures[static_cast<std::size_t>(nam)] =
            AddFigure(fmt::format("Kyugo_Up_{}", nam), window, {0, 0}, 270, KyugoLook(nam));
        panel.figures[static_cast<std::size_t>(nam)]->SetActive(false);
    }
    panel.question = AddElement("Question", window, {0, 130}, {280, 280});
    panel.question->AddComponent<engine::Image>(std::string(art::people::kUnknownFace))->raycastTarget =
        false;
    panel.name = AddLabel("Text_Up_Name", window, {0, -60}, {480, 56}, "", 36, kInk);
    panel.line = AddLabel("Text_Up_Setumei", window, {0, -170}, {470, 150}, "", 28, kInk);
    // The largest size equals the label's own 28, so best fit can shrink a long text into the
    // 470x150 box but does not enlarge a short one.
    panel.line->resizeTextForBestFit = true;
    panel.line->resizeTextMaxSize = 28;
    AddCloseButton("Btn_Kyugo_Up_Exit", window, {0, -295}, {260, 80}, kClose)
        ->AddListener(&screen, "Hyouji_Up_OnOff", false);
    return panel;
}

GameObject* BuildRowTemplate(GameObject* content, Kyugo_Manager& screen, const Panel& panel) {
    // Refs are copied into the builder below instead of capturing `panel` by reference: the Panel
    // is a local of BuildRescueList, and a builder run after that returns would read a dead
    // object.
    engine::Ref<Kyugo_Manager> manager(&screen);
    engine::Ref<engine::Text> upName(panel.name);
    engine::Ref<engine::Text> upLine(panel.line);
    engine::Ref<GameObject> question(panel.question);
    std::array<engine::Ref<GameObject>, kPeople> figures;
    for (int nam = 0; nam < kPeople; ++nam)
        figures[static_cast<std::size_t>(nam)] = panel.figures[static_cast<std::size_t>(nam)];
    return engine::Resources::Build(
        [manager, upName, upLine, question, figures](GameObject* parent) {
            GameObject* row = GameObject::Create("Kyugo_Row", parent);
            auto* place = row->AddComponent<RectTransform>(kRowSize);
            place->anchorMin = place->anchorMax = {0.5f, 1.0f};
            place->pivot = {0.0f, 1.0f};  // the list lays its cells out from their top-left corners
            UseCardLook(row->AddComponent<engine::Image>(), kRow);
            auto* pre = row->AddComponent<Kyugo_Page_Pre>();
            // The whole row is the button. Its own card image takes the tap, and the portrait on
            // top has raycastTarget off so that it does not get in the way.
            row->AddComponent<engine::Button>()->AddListener(pre, "Btn_Ok");
            pre->_text_No = AddLabel("Text_No", row, {-200, 0}, {100, 60}, "", 28, kNumberInk);
            engine::Image* picture =
                AddElement("Kyugo_Image", row, {-100, 0}, {90, 90})->AddComponent<engine::Image>();
            picture->raycastTarget = false;
            pre->_image = picture;
            pre->_text_Name =
                AddLabel("Text_Name", row, {100, 0}, {290, 90}, "", 30, kInk, engine::TextAnchor::MiddleLeft);
            // The template does not know which person a row will show, so every row carries the
            // picture names of all of them, indexed by person number.
            for (int nam = 0; nam < kPeople; ++nam)
                pre->_kyugoSprite[static_cast<std::size_t>(nam)] = PersonPicture(nam);
            pre->_question = std::string(art::people::kUnknownFace);
            pre->_kyugo_Manager = manager;
            pre->_text_up_name = upName;
            pre->_text_up_setumei = upLine;
            pre->_image_up = figures;
            pre->_image_up_question = question;
            return row;
        },
        content);
}

}  // namespace

// The manager sits on a holder beside the canvas, not under it, so hiding the canvas or a window
// leaves the manager and the list component on an active object.
Kyugo_Manager* BuildRescueList(GameObject* root) {
    GameObject* holder = GameObject::Create("Kyugo_Manager", root);
    auto* screen = holder->AddComponent<Kyugo_Manager>();
    GameObject* canvas = GameObject::Create("Canvas_Kyugo", root);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>(kZooPanelOrder);
    screen->_canvas_Kyugo = canvas;

    GameObject* window = AddWindow("Kyugo_Main", canvas, kWindowSize);
    screen->_canvas_Main = window->parent()->parent();
    AddLabel("Btn_13", window, {0, 420}, {500, 60}, "", 40, kInk)->gameObject()->AddComponent<Word_Btn>();
    auto [scroll, content] =
        AddScrollView("Kyugo_View", window, kViewAt, kViewSize, kView, ScrollAxis::Vertical);
    auto* list = holder->AddComponent<Kyugo_Page_Gloop>();
    list->_page_Put = content->gameObject();
    list->_page_ScrollContent = content;
    list->_page_ScrollView = scroll->GetComponent<RectTransform>();
    list->_page_ScrollView_ScrollRect = scroll;
    // Centred at x 540 / 2 + 12 = 282 and 12 wide, the bar starts at 276, 6 units clear of the
    // view's right edge at 270, and is as tall as the view.
    list->_page_Scrollbar = AddScrollbar(window, {kViewSize.x / 2 + 12, kViewAt.y}, {12, kViewSize.y},
                                         engine::Scrollbar::Direction::BottomToTop, kBarTrack, kBarHandle)
                                ->gameObject();
    screen->_kyugo_Page_Gloop = list;
    AddCloseButton("Btn_Kyugo_Exit", window, {0, -420}, {260, 80}, kClose)
        ->AddListener(screen, "Hyouji_Main_OnOff", false);

    // Made last, so that it lies over the list.
    const Panel panel = BuildDetailPanel(canvas, *screen);
    list->_page_Pre = BuildRowTemplate(content->gameObject(), *screen, panel);
    return screen;
}

void BuildZooKyugoPart(ZooScene& zoo) {
    Kyugo_Manager* list = BuildRescueList(zoo.root);
    // The menu has to be built before this part to receive the list. Without a menu the list is
    // still built, but nothing here links it to a button.
    if (zoo.menu) zoo.menu->_kyugo_Manager = list;
}

}  // namespace scenes
