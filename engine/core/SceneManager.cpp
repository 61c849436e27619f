/*
 * Keeps the scene builders, the requested name, the active scene and the load listeners in one
 * shared state. LoadScene only records a name; ProcessPendingLoad consumes it, clears out the old
 * scene, runs the builder and then tells the listeners. The request is taken before the builder
 * runs, so a LoadScene made by a builder or listener waits for the next call.
 */
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/core/BuildScope.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::optional<std::string> pending;
    // Never null, so GetActiveScene can dereference it before the first load; handle 0 marks this
    // placeholder, as loaded scenes count from 1.
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", 0);
    int nextHandle = 1;
    std::map<int, SceneManager::LoadedListener> listeners;
    int nextListenerId = 1;
};

SceneState& State() {
    static SceneState state;
    return state;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().builders.contains(name);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error(fmt::format("LoadScene: no scene named '{}'", name));
        return;
    }
    // The last request of a frame wins.
    State().pending = std::string(name);
}

bool SceneManager::loadPending() {
    return State().pending.has_value();
}

Scene& SceneManager::GetActiveScene() {
    return *State().active;
}

Subscription SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    const int id = State().nextListenerId++;
    State().listeners.emplace(id, std::move(listener));
    return Subscription([id] { State().listeners.erase(id); });
}

bool SceneManager::ProcessPendingLoad() {
    auto& state = State();
    if (!state.pending) return false;
    const std::string name = std::move(*state.pending);
    state.pending.reset();
    const auto found = state.builders.find(name);
    if (found == state.builders.end()) return false;
    const Builder builder = found->second;  // a builder may register scenes

    World::Get().DestroySceneNow();
    // Frees the previous Scene, so a reference kept from GetActiveScene does not outlive a load.
    state.active = std::make_unique<Scene>(name, state.nextHandle++);
    Log::Debug(fmt::format("Scene '{}' loading", name));
    {
        BuildScope scope;
        builder(*state.active);
    }
    // Working on a copy means a listener removed during this round is still called, and one added
    // first hears the next load.
    auto listeners = state.listeners;  // a listener may add or remove listeners
    for (auto& [id, listener] : listeners)
        listener(*state.active);
    return true;
}

void SceneManager::Reset() {
    State() = SceneState{};
}

}  // namespace engine
