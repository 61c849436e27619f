#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

// "WidgetDemo": the character message box, a built dialog, a toast, the two gauges, a picture bar
// and a recycling list on one screen, each opened from a button, for looking at their layouts.
void BuildWidgetDemoScene(engine::Scene& scene);

}  // namespace scenes
