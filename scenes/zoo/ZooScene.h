#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The zoo ("Zoo"): the map's strip of pages (the main page with the menu, one page of five pens per
// open area) over the world of pens and animals, the page buttons, the coin counter, the away-income
// popup, the message box and the ad notice, and the parts other screens add (see ZooSceneParts.h).
void BuildZooScene(engine::Scene& scene);

}  // namespace scenes
