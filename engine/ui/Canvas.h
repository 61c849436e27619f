#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The root of a UI: its object spans the whole 640 x 1136 reference space, letter- or pillar-boxed
// into the window, whatever its own transform says. Canvases draw over the world in ascending
// sorting order, equal orders in hierarchy order, and the pointer goes to the topmost. A canvas
// under another canvas is drawn in its parent's order, as part of that tree.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    Canvas() = default;
    explicit Canvas(int order) : sortingOrder(order) {}

    // The active root canvases, bottom first.
    static std::vector<Canvas*> RootsInDrawOrder();
    bool isRootCanvas() const;
};

}  // namespace engine
