#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class Book_Manager;
class Character_Message_Manager;
class Level_Cup_Manager;
class Zoo_Small_Sprite_Manager;

namespace scenes {

struct ZooScene;

// The zoo's encyclopedia, opened by every signboard, and the trophy on the main page.
void BuildZooBookPart(ZooScene& zoo);

// The encyclopedia on a canvas of its own under `root`, which lies under no canvas (order kBookOrder: above
// the zoo's pages, below the message box), hidden until a signboard opens it on a pen: the pen's list of five
// animals and, over it, the detail panel of one animal.
inline constexpr int kBookOrder = 20;
Book_Manager* BuildEncyclopedia(engine::GameObject* root, Zoo_Small_Sprite_Manager* sprites);

// The trophy button under `page` at `position`: the cup, the average level as stars, and its
// message through `box`.
Level_Cup_Manager* BuildTrophy(engine::GameObject* page, engine::Vector2 position,
                               Zoo_Small_Sprite_Manager* sprites, Character_Message_Manager* box);

}  // namespace scenes
