#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Ending": the credits rolling over a photo.
void BuildEndingScene(engine::Scene& scene);

}  // namespace scenes
