/*
 * Builds a screen with a scrollable list of numbered rows and, apart from it, a scroll view that
 * other callers can place themselves. BuildScrollDemoScene sets up the canvas, the background and
 * two labels, then gets its list from BuildScrollList, which makes the masked view, has BuildList
 * fill it and adds the bar. After that data flows one way: a scroll change calls a listener that
 * writes the position into the lower label.
 */
#include "scenes/ScrollDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"

#include <fmt/format.h>

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using scenes::AddImage;
using scenes::AddLabel;
using scenes::AddScrollbar;

constexpr Color kBackground = Color::From255(214, 236, 246);
constexpr Color kView = Color::From255(255, 255, 255);
constexpr Color kRowEven = Color::From255(240, 248, 236);
constexpr Color kRowOdd = Color::From255(226, 240, 252);
constexpr Color kInk = Color::From255(40, 50, 70);
constexpr Color kBarTrack = Color::From255(200, 210, 220);
constexpr Color kBarHandle = Color::From255(90, 160, 220);

constexpr int kRows = 40;
constexpr float kRowHeight = 90.0f;
constexpr float kRowGap = 6.0f;
constexpr Vector2 kViewSize{520.0f, 800.0f};

// A list anchored to the view's top edge, growing downwards.
RectTransform* BuildList(GameObject* view, float viewWidth, int rows) {
    GameObject* list = GameObject::Create("Content", view);
    auto* content = list->AddComponent<RectTransform>();
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    // A row takes 90 plus a gap of 6, and one more gap closes the list: 40 rows give 40 * 96 + 6 =
    // 3846. The zero width adds nothing to the stretched anchors, so the list stays as wide as the
    // view.
    content->sizeDelta = {0.0f, rows * (kRowHeight + kRowGap) + kRowGap};
    content->SetAnchoredPosition({0.0f, 0.0f});
    for (int row = 0; row < rows; ++row) {
        GameObject* cell = GameObject::Create(fmt::format("Row_{}", row), list);
        auto* place = cell->AddComponent<RectTransform>(Vector2(viewWidth - 40.0f, kRowHeight));
        place->anchorMin = place->anchorMax = {0.5f, 1.0f};
        place->pivot = {0.5f, 1.0f};
        // Row 39 starts at -6 - 39 * 96 = -3750 and ends at -3840, one gap above the list's end.
        // The shift of -10 makes room for the bar: in a view 520 wide a row spans -250 to 230 and
        // the bar 240 to 256.
        place->SetAnchoredPosition({-10.0f, -kRowGap - row * (kRowHeight + kRowGap)});
        cell->AddComponent<engine::Image>(row % 2 == 0 ? kRowEven : kRowOdd)->raycastTarget = false;
        AddLabel("Text", cell, {0.0f, 0.0f}, {viewWidth - 40.0f, kRowHeight}, fmt::format("Row {}", row + 1),
                 32, kInk);
    }
    return content;
}

}  // namespace

void BuildScrollDemoScene(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* background = GameObject::Create("Background", canvas);
    background->AddComponent<RectTransform>()->Stretch();
    background->AddComponent<engine::Image>(kBackground);
    AddLabel("Title", canvas, {0.0f, 480.0f}, {600.0f, 80.0f}, "ScrollDemo", 44, kInk);
    engine::Text* readout = AddLabel("Position", canvas, {0.0f, -480.0f}, {600.0f, 60.0f}, "1.00", 32, kInk);

    engine::ScrollRect* scroll = BuildScrollList(canvas, {0.0f, 0.0f}, kViewSize, kRows);
    engine::Ref<engine::Text> shown(readout);
    // The listener holds a Ref and tests it on each call, so it does not write through a label
    // that is already gone.
    scroll->onValueChanged.AddListener([shown](Vector2 position) {
        if (shown) shown->text = fmt::format("{:.2f}", position.y);
    });
}

engine::ScrollRect* BuildScrollList(GameObject* parent, Vector2 centre, Vector2 viewSize, int rows) {
    GameObject* view = AddImage("ScrollView", parent, centre, viewSize, kView)->gameObject();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = BuildList(view, viewSize.x, rows);
    scroll->SetVerticalScrollbar(
        AddScrollbar(view, {viewSize.x / 2 - 12.0f, 0.0f}, {16.0f, viewSize.y - 8.0f},
                     engine::Scrollbar::Direction::BottomToTop, kBarTrack, kBarHandle));
    return scroll;
}
