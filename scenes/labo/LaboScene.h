#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The laboratory (scene "Labo"): three thawing capsules, the ice storage, the opening screen, the
// equipment screen, five researchers and the way back to the zoo.
void BuildLaboScene(engine::Scene& scene);

}  // namespace scenes
