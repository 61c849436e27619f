#pragma once

#include <string>
#include <vector>

namespace scenes {

// Registers every scene of the game with the engine's scene manager, by name. The app and the
// tests call it once after an engine reset.
void RegisterAllScenes();

// The names a run can start in (--scene), in the order they are registered.
std::vector<std::string> SceneNames();

// The scene the app opens when no --scene is given.
inline constexpr const char* kStartScene = "Boot";

}  // namespace scenes
