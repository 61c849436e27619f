#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Where a UI element sits in its parent's rectangle, in reference units (y up).
// The anchors are fractions of the parent's rectangle; the element's size is the anchored span
// plus sizeDelta; its pivot (fractions of its own size) sits anchoredPosition away from the
// anchors' reference point. The anchored position is the object's local position, so a move
// tween of the object moves the element, and changing the anchors keeps the offset from them.
// The object's local scale scales the element and its children about its pivot.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    RectTransform() = default;
    explicit RectTransform(Vector2 size) : sizeDelta(size) {}
    // Adds a fixed-size element anchored in its parent's middle, its pivot `position` from there.
    static RectTransform* Add(GameObject* object, Vector2 position, Vector2 size);

    // The pivot's offset from the anchor reference point: the object's local x and y.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Fills the parent's rectangle, inset by the given margins (left-bottom, right-top).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
    // Sizes it to `size` whatever its anchors span.
    void SetSize(Vector2 size);

    // This element's own rectangle about its pivot, in its local units.
    Rect rect() const;
    Vector2 size() const;

    // Placement in the canvas (reference units), with the scales of the whole chain.
    struct Placement {
        Vector2 pivotPoint;         // where the pivot lies
        Vector2 scale{1.0f, 1.0f};  // local units to canvas units
        Vector2 size;               // local units
        Vector2 pivot{0.5f, 0.5f};

        Rect CanvasRect() const;
        Rect LocalRect() const { return Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y); }
    };
    // The canvas object's own placement: the whole reference space.
    static Placement CanvasPlacement();
    Placement PlaceIn(const Placement& parent) const;
    Placement placement() const;
    Rect canvasRect() const { return placement().CanvasRect(); }

    // The nearest UI element above (objects without one are passed through); null at a root canvas.
    RectTransform* parentRectTransform() const;
    Canvas* canvas() const;
    bool isRootCanvas() const;

  private:
    Vector2 ParentSize() const;
};

}  // namespace engine
