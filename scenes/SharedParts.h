#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class UI_Coin_Manager;
class Ad_Serifu_Mangaer;
class Zoo_Sprite_Manager;

namespace scenes {

// Parts that the zoo, the laboratory and the exploration scene all build: the coin counter, the coin's
// picture, the picture table of animals, ropes and rescued people, and the ad notice.

// The counter at `position` on the canvas, tagged so that field coins find it; its flying coin is
// a template that the counter copies for every coin.
UI_Coin_Manager* BuildCoinCounter(engine::GameObject* canvas, engine::Vector2 position);
// The coin's picture, the counter's icon, for every screen that shows a price.
std::string CoinPicture();

// The picture table of animals, capsules, ropes and rescued people, on `holder`.
Zoo_Sprite_Manager* BuildZooSprites(engine::GameObject* holder);
// Only the rope and rescued-people pictures, for a table whose animal pictures are set elsewhere.
void FillRopeAndRescuePictures(Zoo_Sprite_Manager& sprites);

// The "an ad is playing" overlay, above everything else of the scene.
Ad_Serifu_Mangaer* BuildAdNotice(engine::GameObject* root);

}  // namespace scenes
