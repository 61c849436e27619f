#pragma once

namespace engine {
class GameObject;
}
class Tutorial_Manager;
class Character_Message_Manager;
class UI_Coin_Manager;
class Canvas_Scroll;
class BtnMenu_Manager;
class TansakuEria_Manager;
class Labo_Manager;
class Hokanko_Manager;
class Capsule_Manager;
class Ice_Open_Manager;

namespace scenes {

// The screens whose handlers a scene's tutorial steps call; each scene fills what it has.
struct TutorialHooks {
    Character_Message_Manager* messageBox = nullptr;
    UI_Coin_Manager* coins = nullptr;
    Canvas_Scroll* map = nullptr;
    BtnMenu_Manager* menu = nullptr;
    TansakuEria_Manager* chooser = nullptr;
    Labo_Manager* labo = nullptr;
    Hokanko_Manager* storage = nullptr;
    Capsule_Manager* capsules = nullptr;
    Ice_Open_Manager* opening = nullptr;
};

// The tutorial on a canvas of its own above the scene's panels: the speaker box (a tap anywhere
// answers a complete line, and nothing under it is touched meanwhile) and the button step's overlay
// (the screen dimmed around the highlighted rectangle, which takes the press, and the pointing finger).
Tutorial_Manager* BuildTutorialPart(engine::GameObject* root, const TutorialHooks& hooks);

}  // namespace scenes
