#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Test_Title": a title-screen stub with music and sound buttons, the road into the stage, the
// tutorial counter and the replay button.
void BuildTestTitleScene(engine::Scene& scene);

}  // namespace scenes
