#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One pointer event as UI handlers see it; positions in reference units (y up).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;                       // since the previous event of this press
    GameObject* pointerPress = nullptr;  // the element that took the press, while it lives
    bool dragging = false;
};

// Components that answer presses inherit this beside Component. The event system gives a press to
// the nearest element at or above the hit graphic that has one; the release goes to the same
// element, and the click follows when the release is over it too.
class PointerPressHandler {
  public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

// Components that follow drags (scroll views). Once a drag starts on another element than the
// pressed one, the press is let go without a click.
class PointerDragHandler {
  public:
    virtual ~PointerDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

// Components that clip their object's children to its rectangle, in drawing and for the pointer.
class ChildClip {
  public:
    virtual ~ChildClip() = default;
    virtual bool ClipsChildren() const { return true; }
};

}  // namespace engine
