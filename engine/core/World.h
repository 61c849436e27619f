#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The engine's registry of objects and components, in creation order, and the lifecycle
// transitions between them. Internal to the engine: game code goes through GameObject.
class World {
  public:
    static World& Get();

    GameObject* CreateObject(std::string name, GameObject* parent);
    void AddComponent(Component& component);

    // Brings a component's Awake / OnEnable / OnDisable in line with its flags and its object.
    void Refresh(Component& component);
    void RefreshHierarchy(GameObject& object);

    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    // Destroys every object of a scene (not the kept ones) at once, with OnDisable and OnDestroy,
    // including what their OnDestroy makes meanwhile.
    void DestroySceneNow();
    // End of frame: runs the hooks of everything marked, then frees it.
    void FlushDestroys();

    void BeginBuild();
    void EndBuild();

    void RunStarts();
    enum class Pass { Update, LateUpdate, FixedUpdate };
    void RunPass(Pass pass);
    // Every awake component of an active object, in creation order.
    void ForEachLiveComponent(const std::function<void(Component&)>& visit);

    std::vector<GameObject*> ActiveObjects() const;
    std::vector<GameObject*> ObjectsOfScene(int sceneHandle) const;
    void Clear();

  private:
    // An OnDestroy that always makes another object must not hold the load up for ever.
    static constexpr int kMaxTeardownPasses = 8;

    void CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) const;
    void RunDestroyHooks(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);
    void Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<Component*> deferred_;
    int buildDepth_ = 0;
};

}  // namespace engine
