#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRectEvent.h"

namespace engine {

class RectTransform;

// A scroll bar: a handle sliding in its parent's rectangle (the slide area). `value` is where the
// handle sits, 0 to 1 along `direction`; `size` is the handle's share of the slide area.
class Scrollbar : public Component, public PointerDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::BottomToTop;
    ScrollRectEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    // For the scroll view that drives the bar: no event back to it.
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    void Start() override { UpdateHandle(); }

  private:
    int axis() const;
    bool reversed() const;
    void UpdateHandle();

    float value_ = 0.0f;
    float size_ = 0.2f;
    float grabOffset_ = 0.0f;  // from the handle's lower edge to the pointer, canvas units
};

}  // namespace engine
