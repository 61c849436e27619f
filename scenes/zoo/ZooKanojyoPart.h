#pragma once

namespace engine {
class GameObject;
}
class Kanojyo_Manager;

namespace scenes {

struct ZooScene;

// The girl on the zoo's main page once she is rescued, with her button.
void BuildZooKanojyoPart(ZooScene& zoo);

// The same under `page` (a UI element of the main page) with her manager on `root`.
Kanojyo_Manager* BuildKanojyo(engine::GameObject* root, engine::GameObject* page);

}  // namespace scenes
