#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRectEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: the player drags `content` inside `viewport` (this object's own rectangle when unset).
// Past the content's edges an elastic view gives way with growing resistance and springs back on
// release; a released drag glides on and slows down (inertia). All of it runs on unscaled time, so a
// paused game still scrolls.
class ScrollRect : public Component, public PointerDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to settle, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second

    // Fired with the normalized position whenever the content or its bounds moved this frame.
    ScrollRectEvent<Vector2> onValueChanged;

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // Attaching a bar makes it follow the view and lets it drive the view; null detaches the bar.
    Scrollbar* horizontalScrollbar() const;
    Scrollbar* verticalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar) { Attach(bar, 0); }
    void SetVerticalScrollbar(Scrollbar* bar) { Attach(bar, 1); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Rectangles in canvas units; the content's is widened to the view where it is smaller.
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    const RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const { return ContentBounds(ViewBounds()); }
    Bounds ContentBounds(const Bounds& view) const;
    // Canvas units per unit of the content's anchored position.
    Vector2 ContentScale() const;
    // How far the content, moved by `delta` (canvas units), must go back to fill the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 CalculateOffset(const Bounds& view, const Bounds& box, Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis) const;
    void Attach(Scrollbar* bar, int axis);
    void UpdateScrollbars(Vector2 offset);
    void RememberState();

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    Bounds previousView_;
    Bounds previousContent_;
    Ref<Scrollbar> bars_[2];
    // Ended with the scroll view, or when another bar is attached.
    Subscription barListeners_[2];
};

}  // namespace engine
