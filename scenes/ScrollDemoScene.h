#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class ScrollRect;
}  // namespace engine

// "ScrollDemo": a list of 40 rows in a masked scroll view with its scroll bar, and a label that
// follows the view's position; drag the list to scroll it.
void BuildScrollDemoScene(engine::Scene& scene);

// A masked view of `rows` numbered rows with a vertical scroll bar, centred at `centre` in `parent`.
engine::ScrollRect* BuildScrollList(engine::GameObject* parent, engine::Vector2 centre,
                                    engine::Vector2 viewSize, int rows);
