/*
 * Turns pointer drags into a value from 0 to 1 and places the handle from that value and its size.
 * A drag runs from OnBeginDrag through OnDrag to SetValue, which moves the handle first and then
 * raises the event. SetValueWithoutNotify ends at the handle. OnDrag relies on the grab offset
 * stored when the drag began.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::SetValue(float value) {
    const float clamped = math::Clamp01(value);
    // Comparing after the clamp keeps a drag held beyond an end from raising the same event again
    // and again.
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = math::Clamp01(value);
    UpdateHandle();
}

void Scrollbar::SetSize(float size) {
    size_ = math::Clamp01(size);
    UpdateHandle();
}

// The handle spans its share of the slide area by its anchors, across the whole width of the bar.
void Scrollbar::UpdateHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // The lower edge can travel only the part the handle leaves free. With size_ 0.2 and value_
    // 0.5 the anchors run from 0.4 to 0.6.
    const float start = (reversed() ? 1.0f - value_ : value_) * (1.0f - size_);
    const int a = axis();
    handle->anchorMin = a == 0 ? Vector2(start, 0.0f) : Vector2(0.0f, start);
    handle->anchorMax = a == 0 ? Vector2(start + size_, 1.0f) : Vector2(1.0f, start + size_);
    handle->sizeDelta = {};
    handle->SetAnchoredPosition({});
}

void Scrollbar::OnBeginDrag(const PointerEventData& event) {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const Rect grabbed = handle->canvasRect();
    // Remembering where the handle was grabbed stops its lower edge from jumping to the pointer on
    // the first move.
    grabOffset_ = Along(event.position, axis()) - (axis() == 0 ? grabbed.xMin() : grabbed.yMin());
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    RectTransform* handle = handleRect.get();
    const RectTransform* area = handle ? handle->parentRectTransform() : nullptr;
    if (!area) return;
    const Rect slide = area->canvasRect();
    const int a = axis();
    const float room = (a == 0 ? slide.width : slide.height) * (1.0f - size_);
    // A handle that fills the area has nowhere to go, and the division below needs a positive
    // room.
    if (room <= 0.0f) return;
    const float lower = Along(event.position, a) - grabOffset_ - (a == 0 ? slide.xMin() : slide.yMin());
    const float along = std::clamp(lower / room, 0.0f, 1.0f);
    // In an area 200 wide with size_ 0.2, room is 160, so a lower edge at 40 gives 0.25, or 0.75
    // when reversed.
    SetValue(reversed() ? 1.0f - along : along);
}

}  // namespace engine
