#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class UI_Coin_Manager;

namespace scenes {

// Pieces of the exploration scene that its builder puts together: the coin counter and the coin
// that blocks drop. Each returns what the other pieces hold in their fields.

// The counter at `position` on the canvas, tagged so that field coins find it; its flying coin is
// a template that the counter copies for every coin.
UI_Coin_Manager* BuildCoinCounter(engine::GameObject* canvas, engine::Vector2 position);

// The template of a dropped field coin (switched off), made so that blocks can copy it under the
// ice group with engine::Resources::Instantiate.
engine::GameObject* BuildFieldCoinTemplate(engine::GameObject* parent);

}  // namespace scenes
