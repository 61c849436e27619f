#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "EngineDemo": the engine's own example and test card, which the app's command-line tests drive: world
// sprites under a camera, Latin, Chinese and Thai text, buttons that count and fill a gauge, a pad that shows
// its pointer state and an overlay that blocks the screen until tapped.
void BuildEngineDemoScene(engine::Scene& scene);

}  // namespace scenes
