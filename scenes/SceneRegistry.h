#pragma once

namespace scenes {

// Registers every scene of the game with the engine's scene manager, by name. The app and the
// tests call it once after an engine reset.
void RegisterAllScenes();

// The scene the app opens when no --scene is given.
inline constexpr const char* kStartScene = "Boot";

}  // namespace scenes
