#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class UI_Coin_Manager;
class Ad_Serifu_Mangaer;
class Zoo_Sprite_Manager;
class Character_Message_Manager;

namespace scenes {

// What the exploration scene's builder puts together from here: the coin counter, the coin that
// blocks drop, the picture table, the question box and the ad notice. Each returns what the others
// hold in their fields.

// The counter at `position` on the canvas, tagged so that field coins find it; its flying coin is
// a template that the counter copies for every coin.
UI_Coin_Manager* BuildCoinCounter(engine::GameObject* canvas, engine::Vector2 position);
// The coin's picture, the counter's icon, for every screen that shows a price.
std::string CoinPicture();

// The template of a dropped field coin (switched off), made so that blocks can copy it under the
// ice group with engine::Resources::Instantiate.
engine::GameObject* BuildFieldCoinTemplate(engine::GameObject* parent);

// The picture table of animals, capsules, ropes and rescued people, on `holder`.
Zoo_Sprite_Manager* BuildZooSprites(engine::GameObject* holder);
// Only the rope and rescued-people pictures, for a table whose animal pictures are set elsewhere.
void FillRopeAndRescuePictures(Zoo_Sprite_Manager& sprites);

// The stage's modal question box on a canvas of its own above the stage's screens, with the
// portraits of the professor, the assistant, the girl, the two sellers and the notice.
Character_Message_Manager* BuildStageMessageBox(engine::GameObject* root);

// The "an ad is playing" overlay, above everything else of the scene.
Ad_Serifu_Mangaer* BuildAdNotice(engine::GameObject* root);

}  // namespace scenes
