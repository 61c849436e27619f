#pragma once

#include <string_view>

#include "engine/core/SceneManager.h"

// A scene whose screens are not in yet: its name, and buttons to move on (the zoo offers every other
// scene, the others the way back to the zoo), so that each route of the game can be walked.
engine::SceneManager::Builder PlaceholderScene(std::string_view sceneName);
