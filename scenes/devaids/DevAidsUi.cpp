/*
 * Builds the widgets that the developers' screens have in common: gauges, a scroll view, the
 * tutorial counter and the log view. Each function creates its objects and either returns the part
 * its caller must drive or wires it into a component's fields. The log view differs from the
 * others in that it takes no parent and makes its own canvas.
 */
#include "scenes/devaids/DevAidsUi.h"

#include "devaids/LogMenu.h"
#include "devaids/Test_Tyuto_cnt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kGaugeFrame = Color::From255(60, 70, 90);
constexpr Color kGaugeFill = Color::From255(120, 200, 110);
constexpr Color kView = Color::From255(255, 255, 255);
constexpr Color kLogPanel = Color::From255(24, 28, 36, 230);
// Under the frame-rate box (top left, 38 units high on a phone-shaped screen).
constexpr Vector2 kLogToggle{-279.0f, 504.0f};
// Centred on kLogToggle, the button covers x -319 to -239 and y 484 to 524, just inside the left
// edge of a 640-wide screen.
constexpr Vector2 kLogToggleSize{80.0f, 40.0f};

}  // namespace

GameObject* AddDevGauge(const std::string& name, GameObject* parent, Vector2 position) {
    constexpr Vector2 kFrame{400.0f, 30.0f};
    GameObject* frame = AddImage(name + "_Frame", parent, position, kFrame, kGaugeFrame)->gameObject();
    frame->GetComponent<engine::Image>()->raycastTarget = false;
    // Placed at the frame's left edge plus a 4-unit margin: x = -200 + 4 = -196, with a size of
    // 392 by 22.
    GameObject* fill =
        AddImage(name, frame, {-kFrame.x / 2 + 4, 0}, kFrame - Vector2(8, 8), kGaugeFill)->gameObject();
    // With the pivot on the left edge, -196 is where the fill begins, and a change of width or
    // scale moves only its right end.
    fill->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    fill->GetComponent<engine::Image>()->raycastTarget = false;
    // Spans 325 to 205 units left of the gauge's centre, which ends 5 units short of the frame.
    AddLabel(name + "_Label", parent, {position.x - 265, position.y}, {120, 30}, name, 22, kDevInk);
    return fill;
}

std::pair<engine::ScrollRect*, RectTransform*> AddDevScrollView(const std::string& name, GameObject* parent,
                                                                Vector2 position, Vector2 size) {
    return AddScrollView(name, parent, position, size, kView, ScrollAxis::Vertical);
}

void AddDevTutorialCounter(GameObject* parent, float y) {
    auto* counter = parent->AddComponent<Test_Tyuto_cnt>();
    counter->_stg_text = AddLabel("Stg_Text", parent, {-150, y}, {280, 40}, "", 24, kDevInk);
    counter->_text = AddLabel("Tyuto_Text", parent, {150, y}, {280, 40}, "", 24, kDevInk);
}

LogMenu* AddDevLogView(Vector2 position, Vector2 size, bool shown) {
    // A canvas of its own: the view outlives its scene, and keeping it must not keep the scene's canvas.
    GameObject* canvas = GameObject::Create("Canvas_LogMenu");
    canvas->AddComponent<engine::Canvas>(kDevLogCanvasOrder);
    canvas->AddComponent<RectTransform>();
    GameObject* holder = AddElement("LogMenu", canvas, position, size);
    auto* menu = canvas->AddComponent<LogMenu>();
    // Only the flag is set here; the view object itself is left active whatever the value.
    menu->_chk = shown;
    GameObject* view = AddImage("Scroll_View", holder, {0, 0}, size, kLogPanel)->gameObject();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* contentObject = GameObject::Create("Content", view);
    // Eight view heights of room for text: a 240-high view gets 1920 units of content to scroll
    // through.
    auto* content = contentObject->AddComponent<RectTransform>(Vector2(size.x - 16, size.y * 8));
    // Anchor and pivot both at the top centre keep the first line at the view's top edge when the
    // content's height changes.
    content->anchorMin = content->anchorMax = {0.5f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    scroll->content = content;
    engine::Text* text = AddText(contentObject, "", 16, Color::white(), engine::TextAnchor::UpperLeft);
    text->richText = true;  // errors in red
    menu->m_textUI = text;
    menu->_scroll_View = view;
    // A child of the canvas and not of the scroll view, so the button can still be pressed while
    // the view is hidden.
    AddButton("Btn_Log", canvas, kLogToggle, kLogToggleSize, "Log", kDevButtonLook)
        ->AddListener(menu, "Btn_OnOff");
    return menu;
}

}  // namespace scenes
