#pragma once

namespace engine {
class GameObject;
}
class Game_Test_Mangaer;

namespace scenes {

// The testers' cheat panel on a canvas of its own over the scene: a toggle button in the top-right
// corner and, behind it, a column of buttons that jump the save record to useful states. Outside a
// test-mode run the panel removes itself when the scene starts.
Game_Test_Mangaer* BuildGameTestPanel(engine::GameObject* parent = nullptr);

}  // namespace scenes
