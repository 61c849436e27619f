#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Opning": the cold-sleep room, dark at first, where the player wakes and meets the director.
void BuildOpningScene(engine::Scene& scene);

}  // namespace scenes
