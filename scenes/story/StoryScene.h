#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Story": the chapter of the instalment just paid, a picture over its text.
void BuildStoryScene(engine::Scene& scene);

}  // namespace scenes
