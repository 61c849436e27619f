#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Graphic;
class Renderer;

// The drawable UI of every root canvas, flattened in draw order (bottom first): canvases by
// sorting order, each in hierarchy order, parents before children.
class UiTree {
  public:
    struct Node {
        Graphic* graphic = nullptr;
        RectTransform::Placement placement;
        float alpha = 1.0f;
        bool raycastsPass = true;  // no canvas group above lets the pointer through
        std::optional<Rect> clip;  // canvas units, from clipping parents
    };

    static std::vector<Node> Collect();
    static void Draw(Renderer& renderer);
    // The topmost raycast target at a reference point, or null.
    static Graphic* Raycast(Vector2 reference);
};

}  // namespace engine
