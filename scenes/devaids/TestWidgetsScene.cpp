/*
 * Assembles the test bench on three canvases: the main one with buttons, gauges and list, one for
 * dialogs, and the log view's own. Each Build function adds a tester component, creates the
 * widgets and connects the two through the tester's fields. The dialog canvas has to exist before
 * the dialog buttons are built, because their tester keeps a pointer to it. The list is joined up
 * the same way, with one data component shared by the page and its cells.
 */
#include "scenes/devaids/TestWidgetsScene.h"

#include "devaids/Button_EffectPlay.h"
#include "devaids/LogMenu.h"
#include "devaids/Test1_Bar.h"
#include "devaids/Test_Page_Gloop.h"
#include "devaids/Test_Page_Pre.h"
#include "devaids/Test_Tyuto_cnt.h"
#include "devaids/Test_UI_Scroll_Date.h"
#include "devaids/Test_Window.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Bar.h"
#include "foundation/BarMove.h"
#include "scenes/SceneUi.h"
#include "scenes/devaids/DevAidsUi.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kBackground = Color::From255(214, 236, 246);
constexpr Color kCell = Color::From255(226, 240, 252);
constexpr Color kBarTrack = Color::From255(200, 210, 220);
constexpr Color kBarHandle = Color::From255(90, 160, 220);

constexpr Vector2 kListView{560.0f, 360.0f};
constexpr float kListY = -60.0f;
constexpr Vector2 kCellSize{272.0f, 90.0f};
constexpr Vector2 kLogView{560.0f, 240.0f};
// Works out as 35, which is also below the cheat panel's 40.
constexpr int kDialogOrder = kDevLogCanvasOrder + 5;  // dialogs and toasts over the log view
constexpr float kLogY = -390.0f;

// The tester lives on the main canvas but is given the other one as its target, so what it opens
// isn't layered with the buttons.
void BuildDialogButtons(GameObject* canvas, GameObject* dialogCanvas) {
    auto* tester = canvas->AddComponent<Test_Window>();
    tester->_my_Canvas = dialogCanvas;
    // Each entry serves as the object's name and as the handler's name on Test_Window, so renaming
    // one here also changes which method is called.
    const char* names[] = {"Btn1", "Btn2", "Btn3"};
    const char* captions[] = {"Dialog", "Toast", "Toast 2"};
    for (int i = 0; i < 3; ++i)
        AddButton(names[i], canvas, {-190.0f + 190.0f * static_cast<float>(i), 380}, {170, 70}, captions[i],
                  kDevButtonLook)
            ->AddListener(tester, names[i]);
}

// Bar and BarMove sit on the canvas, and each is pointed at its own gauge's fill, the object
// AddDevGauge returns. The tester then gets both components to drive.
void BuildGauges(GameObject* canvas) {
    auto* tester = canvas->AddComponent<MyFile::Test1_Bar>();
    auto* bar = canvas->AddComponent<Bar>();
    bar->_objBar = AddDevGauge("Bar", canvas, {40, 290});
    auto* barMove = canvas->AddComponent<BarMove>();
    barMove->_objBar = AddDevGauge("BarMove", canvas, {40, 240});
    tester->_bar = bar;
    tester->_barMove = barMove;
}

void BuildList(GameObject* canvas) {
    auto* data = canvas->AddComponent<Test_UI_Scroll_Date>();
    AddLabel("List_Title", canvas, {0, kListY + kListView.y / 2 + 25}, {560, 40}, "Page_Gloop", 24, kDevInk);
    auto [scroll, content] = AddDevScrollView("List_View", canvas, {0, kListY}, kListView);
    // Captured by value in the builder below, so the builder does not depend on this function's
    // local variables.
    engine::Ref<Test_UI_Scroll_Date> shared(data);
    GameObject* cell = engine::Resources::Build(
        [shared](GameObject* parent) {
            GameObject* object = GameObject::Create("Cell", parent);
            auto* place = object->AddComponent<RectTransform>(kCellSize);
            // Anchored to the content's top centre but pivoted at its own top left, so a cell at x
            // = -272 fills the left half and one at x = 0 the right. Two cells take 544 of the
            // view's 560 units.
            place->anchorMin = place->anchorMax = {0.5f, 1.0f};
            place->pivot = {0.0f, 1.0f};
            object->AddComponent<engine::Image>(kCell);
            auto* pre = object->AddComponent<Test_Page_Pre>();
            pre->_test_UI_Scroll_Date = shared;
            pre->_text_No = AddLabel("No", object, {-60, 0}, {140, 80}, "", 26, kDevInk);
            pre->_text_Money = AddLabel("Money", object, {70, 0}, {110, 80}, "", 26, kDevInk);
            // The cell's own object is the button, so a tap on its face reaches this cell's
            // Test_Page_Pre.
            object->AddComponent<engine::Button>()->AddListener(pre, "Btn_Ok");
            return object;
        },
        content->gameObject());

    // The page component gets the data, the cell, the content and the scroll parts as separate
    // fields; the content goes in twice, as an object and as a RectTransform.
    auto* list = GameObject::Create("List", canvas)->AddComponent<Test_Page_Gloop>();
    list->_test_UI_Scroll_Date = data;
    list->_page_Pre = cell;
    list->_page_Put = content->gameObject();
    list->_page_ScrollContent = content;
    list->_page_ScrollView = scroll->GetComponent<RectTransform>();
    list->_page_ScrollView_ScrollRect = scroll;
    // Centred 14 units beyond the view's right edge, it covers x 287 to 301 and so leaves the
    // cells uncovered.
    list->_page_Scrollbar = AddScrollbar(canvas, {kListView.x / 2 + 14, kListY}, {14, kListView.y},
                                         engine::Scrollbar::Direction::BottomToTop, kBarTrack, kBarHandle)
                                ->gameObject();
}

}  // namespace

void BuildTestWidgetsScene(engine::Scene&) {
    // Reuses an AudioManager that already exists, so opening this scene does not add a second one.
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>();
    // A picture only: it takes no touches.
    AddImage("Background", canvas, {0, 0}, {640, 1136}, kBackground)->raycastTarget = false;
    AddLabel("Title", canvas, {0, 520}, {600, 60}, "Test_Widgets", 40, kDevInk);
    AddDevTutorialCounter(canvas, 460);

    GameObject* dialogCanvas = GameObject::Create("Canvas_Dialog");
    dialogCanvas->AddComponent<engine::Canvas>(kDialogOrder);
    dialogCanvas->AddComponent<RectTransform>();

    BuildDialogButtons(canvas, dialogCanvas);
    BuildGauges(canvas);
    BuildList(canvas);
    // Covers y -510 to -270, 30 units below the list's lower edge at -240.
    AddDevLogView({0, kLogY}, kLogView, true);
    GameObject::Create("Button_EffectPlay")->AddComponent<Button_EffectPlay>();
}

}  // namespace scenes
