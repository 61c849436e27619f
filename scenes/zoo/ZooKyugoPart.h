#pragma once

namespace engine {
class GameObject;
}
class Kyugo_Manager;

namespace scenes {

struct ZooScene;

// The rescue list, opened by the main menu's rescue button.
void BuildZooKyugoPart(ZooScene& zoo);

// The rescue list on a canvas of its own under `root` (which lies under no canvas), hidden: the
// scrolling list of the 21 people and, over it, the detail panel of one.
Kyugo_Manager* BuildRescueList(engine::GameObject* root);

}  // namespace scenes
