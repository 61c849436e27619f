#pragma once

#include "engine/core/Math.h"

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
// Where the box's frame stands and how big it is; the portrait stands on the frame's top-left
// corner, or, `portraitInside`, in the frame's left part with the line beside it (a compact box that
// leaves the lower screen in view).
struct MessageBoxLayout {
    engine::Vector2 frameAt{0, -180};
    engine::Vector2 frameSize{580, 420};
    bool portraitInside = false;
    float buttonMargin = 35;  // from the frame's bottom to its buttons
    float textMargin = 50;    // from the frame's top to the line
    float textGap = 45;       // between the line and the buttons
};
Character_Message_Manager* BuildStageMessageBox(engine::GameObject* root,
                                                const MessageBoxLayout& layout = {});

}  // namespace scenes
