/*
 * Builds a demo screen from the foundation widgets by creating the objects in code and storing
 * them in the widgets' public fields. The buttons call WidgetDemoPanel through bound method names;
 * it opens the box, dialog or toast, or moves the gauges, and the answers come back to it by name
 * as well. The picture bar is linked to the list, whose Btn_Put refills it with another number of
 * items. Three canvases are stacked: the main one, the message box at order 10 and the dialog host
 * at 20. The fields are filled right after each component is added, because the Start methods read
 * them.
 */
#include "scenes/WidgetDemoScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Bar.h"
#include "foundation/BarMove.h"
#include "foundation/Btn_Gloop.h"
#include "foundation/Canvas_MessageMnagaer.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Page_Gloop.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/SceneUi.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kBackground = Color::From255(214, 236, 246);
constexpr Color kInk = Color::From255(30, 36, 48);
constexpr Color kButton = Color::From255(90, 160, 220);
constexpr Color kBoxPanel = Color::From255(206, 228, 244);
constexpr Color kDialogPanel = Color::From255(255, 250, 236);
constexpr Color kBoxFrame = Color::From255(120, 90, 60);
constexpr Color kBoxDimming = Color::From255(0, 0, 0, 120);
constexpr Color kGaugeFrame = Color::From255(60, 70, 90);
constexpr Color kGaugeFill = Color::From255(120, 200, 110);
constexpr Color kView = Color::From255(255, 255, 255);
constexpr Color kCell = Color::From255(226, 240, 252);
constexpr Color kBarTrack = Color::From255(200, 210, 220);
constexpr Color kBarHandle = Color::From255(90, 160, 220);

constexpr int kListItems = 40;
constexpr int kPictures = 8;
constexpr Vector2 kListView{560.0f, 620.0f};
// Two cells side by side take 544 of the list's 560 units.
constexpr Vector2 kCellSize{272.0f, 110.0f};
constexpr Vector2 kBarView{560.0f, 100.0f};
// Eight pictures of this width need at least 800 units, more than the 560 of the bar, so the bar
// has something to scroll.
constexpr Vector2 kPictureSize{100.0f, 90.0f};

constexpr ButtonLook kButtonLook{.face = kButton, .fontSize = 26, .captionInset = {10, 10}};

// One row of the demo list: shows which list and item the pool handed it.
class WidgetDemoCell : public engine::Component {
  public:
    // Makes the method callable by its string name; a sender has to use exactly this spelling.
    WidgetDemoCell() { Bind("Message_Syoki_Set", &WidgetDemoCell::Message_Syoki_Set); }
    // Expects at least two entries: the list number, then the item number. {3, 12} shows "List 3
    // Item 12". A cell without a Text below it ignores the message.
    void Message_Syoki_Set(std::vector<int> send) {
        if (auto* label = gameObject()->GetComponentInChildren<engine::Text>())
            label->text = fmt::format("List {}  Item {}", send[0], send[1]);
    }
};

// The demo list: 40 items at first; a picture of the bar shows list n with 10 × (n + 1) items.
class WidgetDemoList : public Page_Gloop {
  public:
    void Start() override {
        Start_Set();
        // The round brackets matter: they make 40 zeros, while braces would make a single entry of
        // value 40. The demo passes the item count as the vector's size.
        reset_Set(std::vector<int>(kListItems), 0);
    }
    // The number serves both as list number and to work out the size: 0 gives 10 entries and 7
    // gives 80. A value below -1 would turn into a huge size in the cast.
    void Btn_Put(int nam) override {
        reset_Set(std::vector<int>(static_cast<std::size_t>(10 * (nam + 1))), nam);
    }
};

// What the demo's buttons open, and the answers they get back.
class WidgetDemoPanel : public engine::Component {
  public:
    // Filled by the scene builder after the component is added. The handlers test each reference
    // before using it, so the panel also runs with some of them unset.
    engine::Ref<Character_Message_Manager> box;
    engine::Ref<Bar> bar;
    engine::Ref<BarMove> barMove;
    engine::Ref<engine::Text> answer;

    // The four button names must match the names array in BuildWidgetDemoScene, and the two
    // message names must match the strings passed when the box and the dialog are opened. The
    // compiler checks neither.
    WidgetDemoPanel() {
        Bind("Btn_Box", &WidgetDemoPanel::Btn_Box);
        Bind("Btn_Dialog", &WidgetDemoPanel::Btn_Dialog);
        Bind("Btn_Toast", &WidgetDemoPanel::Btn_Toast);
        Bind("Btn_Gauge", &WidgetDemoPanel::Btn_Gauge);
        Bind("Message_Box", &WidgetDemoPanel::Message_Box);
        Bind("Message_Dialog", &WidgetDemoPanel::Message_Dialog);
    }
    void Start() override {
        if (bar) {
            bar->SetBar(10.0f);
            bar->SetCnt(7.0f);
        }
        // The 30 equals the initial value of gauge_; change the two together.
        if (barMove) barMove->SetBar(100.0f, 1.0f, 30.0f);
    }
    void Btn_Box() {
        // The object and the name "Message_Box" say where the answer goes, so the result arrives
        // in that method later and not as a return value.
        if (box)
            box->Message_Moji_Set("Thaw the ice in the laboratory?\nIt takes three minutes.", 1,
                                  {"Yes", "No"}, gameObject(), "Message_Box", true, {1, 2});
    }
    void Btn_Dialog() {
        auto* host = Host();
        if (!host) return;
        host->Btn_Message("Message_Dialog", "Rate the zoo?\nYour stars help the keepers.",
                          {"Later", "Never", "Rate"}, gameObject());
        // Has to follow Btn_Message, since the window it colours is read from the host only after
        // that call.
        TintDialog(host->_mesageWindow.get());
    }
    void Btn_Toast() {
        if (auto* host = Host()) host->Message_Put("Saved!");
    }
    void Btn_Gauge() {
        // Steps by 25 and returns to 0 once 100 has been reached or passed. From the initial 30
        // the presses give 55, 80, 105 and 0, and after that 25, 50, 75, 100 and 0 again.
        gauge_ = gauge_ >= 100.0f ? 0.0f : gauge_ + 25.0f;
        if (barMove) barMove->SetCnt(gauge_);
        // This bar was set up with 10 instead of 100, so it gets a tenth of the value: 55 becomes
        // 5.5. Its starting 7 does not come from gauge_, so the first press sets it to 5.5.
        if (bar) bar->SetCnt(gauge_ / 10.0f);
    }
    void Message_Box(int index) { Show(fmt::format("Box answer {}", index)); }
    void Message_Dialog(int index) {
        Show(fmt::format("Dialog answer {}", index));
        // The panel asks the host to remove the window after showing the answer; the message box
        // handler makes no such call.
        if (auto* host = Host()) host->Window_Destroy();
    }

  private:
    // Without panel and button pictures the built dialog is plain white; colour it for the demo.
    static void TintDialog(GameObject* dialog) {
        // The child names are matched exactly as the dialog spells them. A null dialog or one
        // without this group is left untouched.
        GameObject* group = dialog ? dialog->FindChild("Massage") : nullptr;
        if (!group) return;
        for (GameObject* part : group->children()) {
            auto* image = part->GetComponent<engine::Image>();
            if (!image) continue;
            // One child is the background; the others that have an image are taken for buttons. A
            // new image in the group would therefore get the button colour.
            image->color = part->name() == "MasageHaikei" ? kDialogPanel : kButton;
            if (GameObject* label = part->FindChild("Text"))
                label->GetComponent<engine::Text>()->color = Color::white();
        }
    }
    static Canvas_MessageMnagaer* Host() {
        // Looked up by tag on each use instead of being stored, so no pointer can outlive the
        // host. Gives null when there is no tagged object or it lacks the component, and the
        // callers then do nothing.
        GameObject* kept = GameObject::FindWithTag(Canvas_MessageMnagaer::kTag);
        return kept ? kept->GetComponent<Canvas_MessageMnagaer>() : nullptr;
    }
    void Show(std::string text) {
        if (answer) answer->text = std::move(text);
    }
    float gauge_ = 30.0f;
};

// Returns the fill and not the frame, because the fill is what the bar components take as _objBar.
// The fill is 392 by 22 and starts at -196, which leaves a 4-unit border all round. The label ends
// 5 units left of the frame.
GameObject* AddGauge(const std::string& name, GameObject* parent, Vector2 position) {
    constexpr Vector2 kFrame{400.0f, 30.0f};
    GameObject* frame = AddElement(name + "_Frame", parent, position, kFrame);
    frame->AddComponent<engine::Image>(kGaugeFrame)->raycastTarget = false;
    // Pivot on the left edge, so the x scale shortens the bar towards its start.
    GameObject* fill = AddElement(name, frame, {-kFrame.x / 2 + 4, 0}, kFrame - Vector2(8, 8));
    fill->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    fill->AddComponent<engine::Image>(kGaugeFill)->raycastTarget = false;
    AddLabel(name + "_Label", parent, {position.x - 265, position.y}, {120, 30}, name, 24, kInk);
    return fill;
}

// A scroll view with its masked content anchored at the view's top (and left, for a bar).
std::pair<engine::ScrollRect*, RectTransform*> AddScrollView(const std::string& name, GameObject* parent,
                                                             Vector2 position, Vector2 size, bool vertical) {
    // The image gives the view its area and background, and the mask on the same object cuts the
    // content to it.
    GameObject* view = AddImage(name, parent, position, size, kView)->gameObject();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    GameObject* contentObject = GameObject::Create("Content", view);
    auto* content = contentObject->AddComponent<RectTransform>();
    if (vertical) {
        // Anchored across the whole upper edge, so a width delta of 0 means as wide as the view.
        // With the pivot at the top, a larger height extends the content downwards.
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {0.0f, size.y};
    } else {
        // Both anchors meet in the upper left corner, so the delta is the full size here, and a
        // larger width extends the content to the right.
        content->anchorMin = content->anchorMax = {0.0f, 1.0f};
        content->pivot = {0.0f, 1.0f};
        content->sizeDelta = size;
    }
    scroll->content = content;
    return {scroll, content};
}

// Makes the list before the picture bar, because the bar needs a pointer to it. Each of the two
// gets a scroll view, a template built under its content, and a component that holds references to
// these.
void BuildList(GameObject* canvas) {
    auto [scroll, content] = AddScrollView("List_View", canvas, {0, -230}, kListView, true);
    GameObject* cell = engine::Resources::Build(
        [](GameObject* parent) {
            GameObject* object = GameObject::Create("Cell", parent);
            auto* place = object->AddComponent<RectTransform>(kCellSize);
            // Anchored at the middle of the upper edge but with the pivot in the cell's own upper
            // left corner: a cell at x = -272 fills the left column and one at x = 0 the right
            // column.
            place->anchorMin = place->anchorMax = {0.5f, 1.0f};
            place->pivot = {0.0f, 1.0f};
            object->AddComponent<engine::Image>(kCell)->raycastTarget = false;
            AddLabel("Text", object, {0, 0}, kCellSize, "", 28, kInk);
            object->AddComponent<WidgetDemoCell>();
            return object;
        },
        content->gameObject());

    GameObject* listObject = GameObject::Create("List", canvas);
    auto* list = listObject->AddComponent<WidgetDemoList>();
    list->_page_Pre = cell;
    list->_page_Put = content->gameObject();
    list->_page_ScrollContent = content;
    list->_page_ScrollView = scroll->GetComponent<RectTransform>();
    list->_page_ScrollView_ScrollRect = scroll;
    // Centred at x = 294 and 14 wide, so it runs from 287 to 301, beside the view that ends at
    // 280.
    list->_page_Scrollbar = AddScrollbar(canvas, {kListView.x / 2 + 14, -230}, {14, kListView.y},
                                         engine::Scrollbar::Direction::BottomToTop, kBarTrack, kBarHandle)
                                ->gameObject();

    auto [barScroll, barContent] = AddScrollView("Picture_View", canvas, {0, 160}, kBarView, false);
    GameObject* picture = engine::Resources::Build(
        [](GameObject* parent) {
            GameObject* object = AddElement("Picture", parent, {}, kPictureSize);
            object->GetComponent<RectTransform>()->anchorMin = {0.0f, 1.0f};
            object->GetComponent<RectTransform>()->anchorMax = {0.0f, 1.0f};
            object->AddComponent<engine::Image>();
            object->AddComponent<engine::Button>();
            AddLabel("Text", object, {0, 0}, kPictureSize, "", 20, kInk);
            return object;
        },
        barContent->gameObject());
    auto* pictures = canvas->AddComponent<Btn_Gloop>();
    for (int i = 0; i < kPictures; ++i)
        pictures->_btn_Sprite.push_back(fmt::format("Book_{}", i));
    pictures->_btn_Pre = picture;
    pictures->_btn_Put = barContent->gameObject();
    pictures->_btn_ScrollContent = barContent;
    pictures->_btn_ScrollView = barScroll->GetComponent<RectTransform>();
    pictures->_btn_ScrollView_ScrollRect = barScroll;
    // Links the two widgets: the bar gets the list as its Page_Gloop, and WidgetDemoList overrides
    // Btn_Put to refill itself.
    pictures->_page_Gloop = list;
}

// The component goes on the root and the visible parts on a child canvas, so the canvas can be
// switched off without switching off the component.
Character_Message_Manager* BuildMessageBox(GameObject* root) {
    GameObject* boxCanvas = GameObject::Create("Canvas_Message", root);
    boxCanvas->AddComponent<engine::Canvas>(10);
    boxCanvas->AddComponent<RectTransform>();
    auto* box = root->AddComponent<Character_Message_Manager>();
    box->_canvas = boxCanvas;
    AddImage("Dimming", boxCanvas, {0, 0}, {640, 1136}, kBoxDimming);

    GameObject* frame = AddImage("Message_Frame", boxCanvas, {0, -180}, {580, 420}, kBoxFrame)->gameObject();
    AddImage("Message_Panel", frame, {0, 0}, {564, 404}, kBoxPanel);
    // Sits on the frame, so the panel, text and buttons inside it scale along, while the dimming
    // and the portrait keep their size.
    auto* bounce = frame->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.1f;
    bounce->End_scale = 1.1f;
    box->_tween_Poyon = bounce;

    GameObject* portrait = AddElement("Character", boxCanvas, {-170, 140}, {100, 100});
    box->_character_Image = portrait->AddComponent<engine::Image>();
    box->_sprite_Image = {"Chara_Hakase", "Chara_Jyosyu", "Chara_Kanojyo"};

    engine::Text* text =
        AddLabel("Message_Text", frame, {0, 60}, {520, 200}, "", 30, kInk, engine::TextAnchor::UpperLeft);
    box->_text = text;
    for (int i = 0; i < 2; ++i) {
        // Plain white buttons: the box tints them white or grey by style, so the label is dark.
        engine::Button* button =
            AddButton(fmt::format("Btn_Message{}", i), frame, {0, -130}, {260, 90}, "",
                      {.face = Color::white(), .fontSize = 30, .ink = kInk, .captionInset = {10, 10}});
        // Both buttons share one handler, and the index passed with it tells them apart.
        button->AddListener(box, "Btn_Exit_End", i);
        // The three arrays are parallel: the same index has to mean the same button's object,
        // image and label.
        box->_btn_Obj[static_cast<std::size_t>(i)] = button->gameObject();
        box->_btn_Image[static_cast<std::size_t>(i)] = button->GetComponent<engine::Image>();
        box->_text_btn[static_cast<std::size_t>(i)] =
            button->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    }
    return box;
}

// The host is a root object of its own, and no pointer to it is handed out; WidgetDemoPanel finds
// it through its tag.
void BuildDialogHost() {
    GameObject* hostObject = GameObject::Create("Canvas_MessageMnagaer");
    hostObject->AddComponent<engine::Canvas>(20);
    hostObject->AddComponent<RectTransform>();
    auto* host = hostObject->AddComponent<Canvas_MessageMnagaer>();
    host->_my_Canvas = hostObject;
}

}  // namespace

void BuildWidgetDemoScene(engine::Scene&) {
    // Adds an audio manager only if none is present, so one that already exists is not doubled.
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    BuildDialogHost();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>();
    AddImage("Background", canvas, {0, 0}, {640, 1136}, kBackground)->raycastTarget = false;
    AddLabel("Title", canvas, {0, 520}, {600, 60}, "WidgetDemo", 40, kInk);
    // Created before the buttons, which need it as their listener.
    auto* panel = canvas->AddComponent<WidgetDemoPanel>();
    panel->answer = AddLabel("Answer", canvas, {0, 460}, {600, 40}, "", 26, kInk);

    auto* bar = canvas->AddComponent<Bar>();
    bar->_objBar = AddGauge("Bar", canvas, {40, 400});
    auto* barMove = canvas->AddComponent<BarMove>();
    barMove->_objBar = AddGauge("BarMove", canvas, {40, 350});
    panel->bar = bar;
    panel->barMove = barMove;

    const char* names[] = {"Btn_Box", "Btn_Dialog", "Btn_Toast", "Btn_Gauge"};
    const char* labels[] = {"Box", "Dialog", "Toast", "Gauge"};
    for (int i = 0; i < 4; ++i) {
        // The same string names the object and the handler. The centres are at -225, -75, 75 and
        // 225, which leaves 10 units between buttons 140 wide.
        AddButton(names[i], canvas, {-225.0f + 150.0f * static_cast<float>(i), 270}, {140, 70}, labels[i],
                  kButtonLook)
            ->AddListener(panel, names[i]);
    }
    BuildList(canvas);
    panel->box = BuildMessageBox(GameObject::Create("Character_Message"));
}

}  // namespace scenes
