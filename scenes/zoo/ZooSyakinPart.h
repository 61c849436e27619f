#pragma once

namespace engine {
class GameObject;
}
class Character_Message_Manager;
class Syakin_Manager;
class UI_Coin_Manager;

namespace scenes {

struct ZooScene;

// The debt screen, opened by the main menu's debt button.
void BuildZooSyakinPart(ZooScene& zoo);

// The debt screen and, above it, the canvas of its first-visit talk, both hidden, on canvases of
// their own under `root` (which lies under no canvas); payments go through `coins` and their
// messages through `box`.
Syakin_Manager* BuildDebtScreen(engine::GameObject* root, UI_Coin_Manager* coins,
                                Character_Message_Manager* box);

}  // namespace scenes
