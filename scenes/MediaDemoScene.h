#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

// "MediaDemo": a body falls onto a row of boxes with a crash, a spray and a change of pose, over a
// music loop; the "Btn_Drop" button lifts it for another fall.
void BuildMediaDemoScene(engine::Scene& scene);

}  // namespace scenes
