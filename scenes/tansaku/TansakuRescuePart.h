#pragma once

namespace engine {
class GameObject;
}
class Character_Message_Manager;
class Serifu_Manager;
class Stage_Manager;

namespace scenes {

// The rescue dialogue on a layer of its own over the stage (hidden until a capsule is opened),
// and the templates it loads by path: "Kyugo/Capsule", the opened capsule, and "Kyugo/Kyugo0" to
// "Kyugo/Kyugo20", the people. Both are placed in `field`, the ring's own space, and go once
// they have left the view. The stage's message box gets the girl's portrait for her message.
Serifu_Manager* BuildRescueDialogue(engine::GameObject* root, Stage_Manager* stage,
                                    engine::GameObject* player, engine::GameObject* field);
void ConnectRescueDialogue(Serifu_Manager& dialogue, Character_Message_Manager* box);

}  // namespace scenes
