/*
 * Turns anchors, pivot, local position and local scale into sizes and canvas rectangles. Nothing
 * is cached: size() and placement() climb through the parent elements at each call, down from the
 * fixed placement of the root canvas. PlaceIn does one step of that chain, so a caller that
 * already holds the parent's placement needs no climb.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Letterbox.h"

namespace engine {

namespace {

Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform* RectTransform::Add(GameObject* object, Vector2 position, Vector2 size) {
    auto* element = object->AddComponent<RectTransform>(size);
    element->SetAnchoredPosition(position);
    return element;
}

bool RectTransform::isRootCanvas() const {
    const Canvas* own = GetComponent<Canvas>();
    return own && own->isRootCanvas();
}

Rect RectTransform::Placement::CanvasRect() const {
    const Rect local = LocalRect();
    const float x0 = pivotPoint.x + local.xMin() * scale.x;
    const float x1 = pivotPoint.x + local.xMax() * scale.x;
    const float y0 = pivotPoint.y + local.yMin() * scale.y;
    const float y1 = pivotPoint.y + local.yMax() * scale.y;
    // A negative scale swaps the edges: local 0 to 50 at scale -1 about 100 gives 100 and 50,
    // returned as x 50, width 50.
    return Rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

RectTransform::Placement RectTransform::CanvasPlacement() {
    return Placement{Letterbox::kReference / 2, {1.0f, 1.0f}, Letterbox::kReference, {0.5f, 0.5f}};
}

// An element on the canvas object itself is found before the canvas check ends the climb. Objects
// passed through add neither their position nor their scale to the placement.
RectTransform* RectTransform::parentRectTransform() const {
    if (isRootCanvas()) return nullptr;
    for (GameObject* up = gameObject()->parent(); up; up = up->parent()) {
        if (auto* element = up->GetComponent<RectTransform>()) return element;
        if (const Canvas* canvas = up->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return nullptr;
    }
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        // The climb goes on to the top, so with nested canvases the outermost one is returned.
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->size() : Letterbox::kReference;
}

Vector2 RectTransform::size() const {
    if (isRootCanvas()) return Letterbox::kReference;
    // In a 640 wide parent, anchors at 0.25 and 0.75 with a sizeDelta of 20 give 320 + 20 = 340.
    return Times(ParentSize(), anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    // The inverse of size(): for a width of 200 over a 320 span, sizeDelta becomes -120.
    sizeDelta = size - Times(ParentSize(), anchorMax - anchorMin);
}

Rect RectTransform::rect() const {
    const Vector2 extent = size();
    return Rect(-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y);
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition.xy();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    transform().localPosition.x = position.x;
    transform().localPosition.y = position.y;
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = -(insetMin + insetMax);
    // Insets of 10 left and 30 right with a middle pivot give sizeDelta -40 and position 10 - 20 =
    // -10; in a 640 wide parent that spans 10 to 610.
    SetAnchoredPosition(insetMin - Times(insetMin + insetMax, pivot));
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    if (isRootCanvas()) return CanvasPlacement();
    Placement own;
    own.size = Times(parent.size, anchorMax - anchorMin) + sizeDelta;
    own.pivot = pivot;
    const Vector3 local = transform().localPosition;
    // The anchors' reference point, from the parent's pivot, in the parent's units.
    const Vector2 anchorAt = anchorMin + Times(anchorMax - anchorMin, pivot);
    // Anchors at the left edge of a 640 wide parent with a middle pivot lie at (0 - 0.5) x 640 =
    // -320.
    const Vector2 reference = Times(parent.size, anchorAt - parent.pivot);
    // Only the parent's scale applies to the offset; the element's own scale works about its pivot
    // and so cannot move it.
    own.pivotPoint = parent.pivotPoint + Times(parent.scale, reference + local.xy());
    const Vector3 scale = transform().localScale;
    own.scale = Times(parent.scale, Vector2(scale.x, scale.y));
    return own;
}

RectTransform::Placement RectTransform::placement() const {
    if (isRootCanvas()) return CanvasPlacement();
    const RectTransform* parent = parentRectTransform();
    return PlaceIn(parent ? parent->placement() : CanvasPlacement());
}

}  // namespace engine
