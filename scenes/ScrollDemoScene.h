#pragma once

namespace engine {
class Scene;
}  // namespace engine

// "ScrollDemo": a list of 40 rows in a masked scroll view with its scroll bar, and a label that
// follows the view's position; drag the list to scroll it.
void BuildScrollDemoScene(engine::Scene& scene);
