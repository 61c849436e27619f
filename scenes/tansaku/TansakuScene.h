#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The exploration run ("Tansaku"): the shaft's cell ring over the backgrounds, the player with
// its sensors, the drag field, the stamina gauge, the coin and rope labels and the exit button.
void BuildTansakuScene(engine::Scene& scene);

}  // namespace scenes
