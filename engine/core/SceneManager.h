#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"

namespace engine {

// Scenes are builders registered by name. LoadScene only asks: the load runs at the start of the
// next frame, never inside the caller's stack. The old scene's objects (except kept ones) are
// destroyed, the builder runs, every new component gets Awake and OnEnable, then the loaded
// listeners hear of it, and Start follows in that same frame.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string_view name);
    static bool loadPending();
    static Scene& GetActiveScene();

    // Hears every scene load until the subscription goes.
    static Subscription AddSceneLoadedListener(LoadedListener listener);

    // Engine use: run the requested load, if any; true when a scene was loaded.
    static bool ProcessPendingLoad();
    static void Reset();
};

}  // namespace engine
