#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentLists.h"
#include "engine/core/GameObject.h"

namespace engine {

class Component;
class GameObject;

// The engine's registry of objects and components, in creation order, and the lifecycle
// transitions between them. Internal to the engine: game code goes through GameObject.
//
// A frame asks only for what is due: components waiting for Start, components that update (one list
// a phase, holding only classes that override that hook) and components by type are kept in lists,
// in creation order, as components are enabled, disabled, started and destroyed.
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

    // Active objects of every scene in creation order, until visit returns true.
    template <class F>
    GameObject* FindActiveObject(F&& visit) const;
    std::vector<GameObject*> ObjectsOfScene(int sceneHandle) const;
    void Clear();

    // Components of one type (and its subclasses) on live objects, in object then component order;
    // the caller checks alive and activeInHierarchy. Visiting must not add components of the type.
    template <class T>
    const std::vector<Component*>& ComponentsOfType() {
        return detail::ComponentsOf<T>();
    }

    // The lists a component may be on.
    static constexpr std::uint8_t kStartList = detail::kStartList;
    static constexpr std::uint8_t kUpdateList = detail::kUpdateList;
    static constexpr std::uint8_t kLateUpdateList = detail::kLateUpdateList;
    static constexpr std::uint8_t kFixedUpdateList = detail::kFixedUpdateList;

    int RegisterType(bool (*matches)(const Component&));
    const std::vector<Component*>& MembersOfType(int id) const;

  private:
    // An OnDestroy that always makes another object must not hold the load up for ever.
    static constexpr int kMaxTeardownPasses = 8;

    struct TypeList {
        bool (*matches)(const Component&) = nullptr;
        std::vector<Component*> members;
    };
    // A list kept in creation order that may change while it is walked.
    struct OrderedList {
        std::vector<Component*> items;
        std::uint64_t version = 0;
        void Insert(Component& component);
        void Erase(Component& component);
    };

    void Track(Component& component);
    void Untrack(Component& component);
    std::uint8_t DueLists(const Component& component) const;
    OrderedList& ListOf(std::uint8_t bit);
    template <class F>
    void Walk(OrderedList& list, std::uint64_t limit, F&& visit);
    void RefreshOne(Component& component);
    static void ReportUnsetRequirements(const Component& component);
    void UpdateActiveFlags(GameObject& object);
    void CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) const;
    void RunDestroyHooks(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);
    void Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<Component*> deferred_;
    OrderedList starts_;
    OrderedList updates_;
    OrderedList lateUpdates_;
    OrderedList fixedUpdates_;
    // Each list stays where it is while more types register: a visit may ask for another type.
    std::vector<std::unique_ptr<TypeList>> types_;
    std::uint64_t nextSeq_ = 1;
    int buildDepth_ = 0;

    friend class GameObject;
};

template <class F>
GameObject* World::FindActiveObject(F&& visit) const {
    for (const auto& o : objects_) {
        if (o->alive() && o->activeInHierarchy_ && visit(*o)) return o.get();
    }
    return nullptr;
}

}  // namespace engine
