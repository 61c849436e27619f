#pragma once

namespace engine {
class GameObject;
}
class Character_Message_Manager;
class TansakuEria_Manager;
class UI_Coin_Manager;

namespace scenes {

struct ZooScene;

// The zoo's area chooser, opened by the main menu's exploration button.
void BuildZooChooserPart(ZooScene& zoo);

// The area chooser on a canvas of its own under `root`, which lies under no canvas (order kChooserOrder:
// above the zoo's pages, below the message box), hidden until the main menu opens it. Its buttons are named
// "Btn_Haikei0" to "Btn_Haikei3"; area 0 stands at (0, 268) within 500 x 150, where the tutorial
// points at it.
inline constexpr int kChooserOrder = 22;
TansakuEria_Manager* BuildAreaChooser(engine::GameObject* root, Character_Message_Manager* box,
                                      UI_Coin_Manager* coins);

}  // namespace scenes
