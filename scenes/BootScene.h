#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view kBootSceneName = "Boot";

// The first scene of every run: the root manager, the boot router, the audio service, the screen
// fade and the persistent canvas, over the title while the router waits.
void BuildBootScene(engine::Scene& scene);
