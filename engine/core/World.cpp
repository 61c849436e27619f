#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

bool IsAncestor(const GameObject& ancestor, const GameObject& object) {
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        if (p == &ancestor) return true;
    }
    return false;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    if (parent && !parent->alive()) {
        Log::Warning(
            fmt::format("GameObject '{}': parent '{}' is destroyed, made as a root", name, parent->name()));
        parent = nullptr;
    }
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* object = objects_.back().get();
    object->sceneHandle_ = SceneManager::GetActiveScene().handle();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    }
    return object;
}

void World::AddComponent(Component& component) {
    components_.push_back(&component);
    if (!component.owner_->alive()) {
        Log::Warning(fmt::format("AddComponent on destroyed object '{}'", component.name()));
        MarkDestroyed(component);
        return;
    }
    if (buildDepth_ > 0) {
        component.deferAwake_ = true;
        deferred_.push_back(&component);
        return;
    }
    Refresh(component);
}

void World::Refresh(Component& c) {
    if (!c.alive() || !c.owner_) return;
    if (!c.owner_->activeInHierarchy()) RoutineScheduler::Get().StopAll(c);
    if (!c.awoken_) {
        if (c.deferAwake_ || !c.owner_->activeInHierarchy()) return;
        c.awoken_ = true;
        c.Awake();
        if (!c.alive()) return;
    }
    const bool shouldBeEnabled = c.enabled_ && c.owner_->activeInHierarchy();
    if (shouldBeEnabled && !c.enableIssued_) {
        c.enableIssued_ = true;
        c.OnEnable();
    } else if (!shouldBeEnabled && c.enableIssued_) {
        c.enableIssued_ = false;
        c.OnDisable();
    }
}

void World::CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (GameObject* child : object.children_)
        CollectHierarchy(*child, out);
}

void World::RefreshHierarchy(GameObject& object) {
    std::vector<GameObject*> objects;
    CollectHierarchy(object, objects);
    for (GameObject* o : objects) {
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Refresh(*o->components_[i]);
    }
}

void World::MarkDestroyed(GameObject& object) {
    if (!object.alive()) return;
    std::vector<GameObject*> objects;
    CollectHierarchy(object, objects);
    for (GameObject* o : objects) {
        o->MarkGone();
        for (auto& c : o->components_) {
            if (!c->alive()) continue;
            c->MarkGone();
            InvokeScheduler::Get().Cancel(*c);
            RoutineScheduler::Get().StopAll(*c);
        }
    }
    // Each pending entry is the top of its own subtree, so nothing is freed twice.
    std::erase_if(pendingObjects_, [&](GameObject* p) { return IsAncestor(object, *p); });
    pendingObjects_.push_back(&object);
}

void World::MarkDestroyed(Component& component) {
    if (!component.alive()) return;
    component.MarkGone();
    InvokeScheduler::Get().Cancel(component);
    RoutineScheduler::Get().StopAll(component);
    pendingComponents_.push_back(&component);
}

void World::RunDestroyHooks(const std::vector<GameObject*>& objects,
                            const std::vector<Component*>& components) {
    std::vector<Component*> all = components;
    for (GameObject* o : objects) {
        for (auto& c : o->components_)
            all.push_back(c.get());
    }
    for (Component* c : all) {
        if (!c->enableIssued_) continue;
        c->enableIssued_ = false;
        c->OnDisable();
    }
    for (Component* c : all) {
        if (c->awoken_) c->OnDestroy();
    }
}

void World::Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& components) {
    std::unordered_set<const Component*> goneComponents(components.begin(), components.end());
    std::unordered_set<const GameObject*> goneObjects(objects.begin(), objects.end());
    for (GameObject* o : objects) {
        for (auto& c : o->components_)
            goneComponents.insert(c.get());
    }
    std::erase_if(components_, [&](Component* c) { return goneComponents.contains(c); });
    std::erase_if(deferred_, [&](Component* c) { return goneComponents.contains(c); });
    for (Component* c : components) {
        auto& owned = c->owner_->components_;
        std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : objects) {
        if (o->parent_ && !goneObjects.contains(o->parent_)) std::erase(o->parent_->children_, o);
    }
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& p) { return goneObjects.contains(p.get()); });
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        std::vector<GameObject*> roots = std::move(pendingObjects_);
        std::vector<Component*> components = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();
        std::vector<GameObject*> objects;
        for (GameObject* root : roots)
            CollectHierarchy(*root, objects);
        std::unordered_set<const GameObject*> inBatch(objects.begin(), objects.end());
        // A component whose object goes too is freed with the object.
        std::erase_if(components, [&](Component* c) { return inBatch.contains(c->owner_); });
        RunDestroyHooks(objects, components);
        Free(objects, components);
    }
}

void World::DestroySceneNow() {
    // One scene is loaded at a time, so every root that is not kept goes. An OnDestroy that makes
    // objects while the scene goes down makes them in the leaving scene: they go in the next pass
    // rather than living on, unowned, through every later scene.
    for (int pass = 0; pass < kMaxTeardownPasses; ++pass) {
        bool marked = false;
        for (const auto& o : objects_) {
            if (o->parent_ || !o->alive() || o->kept_) continue;
            MarkDestroyed(*o);
            marked = true;
        }
        if (!marked) return;
        FlushDestroys();
    }
    Log::Warning(
        "Scene teardown: objects kept being made while the old scene went; the rest go with the next load");
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Component*> waking = std::move(deferred_);
    deferred_.clear();
    for (Component* c : waking)
        c->deferAwake_ = false;
    for (Component* c : waking)
        Refresh(*c);
}

void World::RunStarts() {
    // By index and re-reading the size: a Start may add components, which start this frame too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ || !c->awoken_ || !c->alive() || !c->enabled_ || !c->owner_->activeInHierarchy())
            continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunPass(Pass pass) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ || !c->alive() || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        switch (pass) {
            case Pass::Update:
                c->Update();
                break;
            case Pass::LateUpdate:
                c->LateUpdate();
                break;
            case Pass::FixedUpdate:
                c->FixedUpdate();
                break;
        }
    }
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->alive() && c->owner_->activeInHierarchy()) visit(*c);
    }
}

std::vector<GameObject*> World::ActiveObjects() const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (o->alive() && o->activeInHierarchy()) found.push_back(o.get());
    }
    return found;
}

std::vector<GameObject*> World::ObjectsOfScene(int sceneHandle) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->parent_ && o->alive() && o->sceneHandle_ == sceneHandle) found.push_back(o.get());
    }
    return found;
}

void World::Clear() {
    for (const auto& o : objects_) {
        if (!o->parent_) MarkDestroyed(*o);
    }
    FlushDestroys();
    objects_.clear();
    components_.clear();
    deferred_.clear();
    buildDepth_ = 0;
}

}  // namespace engine
