#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Test_Widgets": the developers' bench for the built dialogs and toasts, the gauges, the recycling
// list and the log view.
void BuildTestWidgetsScene(engine::Scene& scene);

}  // namespace scenes
