#pragma once

namespace engine {
class GameObject;
}
class Ad_Manager;
class Ad_Serifu_Mangaer;
class Character_Message_Manager;
class Result_Manager;
class Zoo_Sprite_Manager;

namespace scenes {

// The result screen on a canvas of its own over the stage (hidden until a run ends); its trucks
// show pictures from `sprites`.
Result_Manager* BuildResultScreen(engine::GameObject* root, Zoo_Sprite_Manager* sprites,
                                  Ad_Serifu_Mangaer* notice);

// The seller, off until called, in the same space as `player` so that it walks up beside it, and
// the controller that calls it. The caller sets the controller's stage, input-lock and player
// objects.
Ad_Manager* BuildSeller(engine::GameObject* root, engine::GameObject* player, Character_Message_Manager* box,
                        Ad_Serifu_Mangaer* notice);

// Everything the stage's endings and its seller need, in one call: the question box, the ad
// notice, the result screen and the seller, with the seller talking to the stage controller, the
// input lock and the player on their objects.
struct StageEndings {
    Character_Message_Manager* box = nullptr;
    Ad_Serifu_Mangaer* notice = nullptr;
    Result_Manager* result = nullptr;
    Ad_Manager* seller = nullptr;
};
StageEndings BuildStageEndings(engine::GameObject* root, Zoo_Sprite_Manager* sprites,
                               engine::GameObject* stage, engine::GameObject* keys,
                               engine::GameObject* player);

}  // namespace scenes
