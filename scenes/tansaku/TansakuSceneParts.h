#pragma once

namespace engine {
class GameObject;
}
class Stage_Manager;
class Player_Manager;
class Key_Manager;
class CameraController;
class Zoo_Sprite_Manager;

namespace scenes {

// The exploration scene is built from parts: the shaft (cell ring, backgrounds, camera, player and its
// sensors) and the canvas in TansakuScene.cpp, the rescue dialogue (TansakuRescuePart), the endings
// with the question box, the ad notice, the result screen and the seller (TansakuResultPart), and the
// tutorial's layer (TutorialPart). BuildTansakuScene makes the stage's managers first, in this record,
// and hands it to the shaft's and the canvas's builders; the rescue and ending parts take the objects
// they talk to as arguments and return their components, which the scene then wires into the stage
// controller, the player and the seller.
//
// The world has 100 reference pixels to a unit; the shaft's seven columns are 0.9 units wide.
struct TansakuScene {
    Stage_Manager* stage = nullptr;          // on the root object, with the camera follower
    Player_Manager* player = nullptr;        // the player's body, sensors and animator
    Key_Manager* keys = nullptr;             // the input lock the seller and the dialogues hold
    CameraController* follow = nullptr;      // moves the camera down the shaft after the player
    Zoo_Sprite_Manager* zoo = nullptr;       // the picture table: animals, capsules, ropes, rescued people
    engine::GameObject* camera = nullptr;    // the world camera
    engine::GameObject* iceGroup = nullptr;  // the ring's cells and everything dropped among them
    engine::GameObject* coinTemplate = nullptr;  // the field coin that blocks copy (switched off)
    engine::GameObject* rescue = nullptr;        // the rescue dialogue's object
};

}  // namespace scenes
