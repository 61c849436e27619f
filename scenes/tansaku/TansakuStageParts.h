#pragma once

namespace engine {
class GameObject;
}
class Character_Message_Manager;

namespace scenes {

// Parts of the exploration scene alone (the coin counter, the picture table and the ad notice that it
// shares with the zoo and the laboratory are in scenes/SharedParts.h).

// The template of a dropped field coin (switched off), made so that blocks can copy it under the
// ice group with engine::Resources::Instantiate.
engine::GameObject* BuildFieldCoinTemplate(engine::GameObject* parent);

// The stage's modal question box on a canvas of its own above the stage's screens, with the
// portraits of the professor, the assistant, the girl, the two sellers and the notice.
Character_Message_Manager* BuildStageMessageBox(engine::GameObject* root);

}  // namespace scenes
