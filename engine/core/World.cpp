#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Demangle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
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

// A newly made component is usually appended, while one enabled again returns to its old place: 5
// lands between 3 and 9. Duplicates are not checked for; Track calls this only when the component
// is not yet listed.
void World::OrderedList::Insert(Component& component) {
    ++version;
    if (items.empty() || items.back()->seq_ < component.seq_) {
        items.push_back(&component);
        return;
    }
    auto at = std::lower_bound(items.begin(), items.end(), component.seq_,
                               [](const Component* c, std::uint64_t seq) { return c->seq_ < seq; });
    items.insert(at, &component);
}

void World::OrderedList::Erase(Component& component) {
    auto at = std::lower_bound(items.begin(), items.end(), component.seq_,
                               [](const Component* c, std::uint64_t seq) { return c->seq_ < seq; });
    if (at == items.end() || *at != &component) return;
    ++version;
    items.erase(at);
}

// Walks a list in creation order while the visit may add to it or take from it: after a change the
// walk goes on after the last one visited, as an index over the creation-ordered world would.
template <class F>
void World::Walk(OrderedList& list, std::uint64_t limit, F&& visit) {
    std::size_t i = 0;
    while (i < list.items.size()) {
        Component* c = list.items[i];
        const std::uint64_t seq = c->seq_;
        if (seq >= limit) return;
        const std::uint64_t version = list.version;
        visit(*c);
        if (list.version == version) {
            ++i;
            continue;
        }
        // The place is looked up again by number, since the visited item may have left the list.
        // With 3, 5, 9, a visit to 5 that removes it leaves 9 at index 1; a plain ++i would skip
        // it. Items inserted behind the walk are not visited.
        i = static_cast<std::size_t>(
            std::upper_bound(list.items.begin(), list.items.end(), seq,
                             [](std::uint64_t s, const Component* item) { return s < item->seq_; }) -
            list.items.begin());
    }
}

World::OrderedList& World::ListOf(std::uint8_t bit) {
    switch (bit) {
        case kStartList:
            return starts_;
        case kUpdateList:
            return updates_;
        case kLateUpdateList:
            return lateUpdates_;
        default:
            return fixedUpdates_;
    }
}

// No list unless the component is alive, enabled, active and awake; only the start list until it
// has started, then the passes in wants_. This keeps Update from running ahead of Start.
std::uint8_t World::DueLists(const Component& c) const {
    if (!c.alive() || !c.owner_ || !c.owner_->alive()) return 0;
    if (!c.enabled_ || !c.owner_->activeInHierarchy_ || !c.awoken_) return 0;
    if (!c.started_) return kStartList;
    return c.wants_ & (kUpdateList | kLateUpdateList | kFixedUpdateList);
}

void World::Track(Component& c) {
    const std::uint8_t due = DueLists(c);
    // The bits that differ: a component listed for Start and now due for Update has both set, so
    // it leaves one list and enters the other.
    const std::uint8_t changed = due ^ c.listed_;
    if (!changed) return;
    for (std::uint8_t bit : {kStartList, kUpdateList, kLateUpdateList, kFixedUpdateList}) {
        if (!(changed & bit)) continue;
        if (due & bit) {
            ListOf(bit).Insert(c);
        } else {
            ListOf(bit).Erase(c);
        }
    }
    c.listed_ = due;
}

void World::Untrack(Component& c) {
    for (std::uint8_t bit : {kStartList, kUpdateList, kLateUpdateList, kFixedUpdateList}) {
        if (c.listed_ & bit) ListOf(bit).Erase(c);
    }
    c.listed_ = 0;
}

namespace detail {

int RegisterComponentType(bool (*matches)(const Component&)) {
    return World::Get().RegisterType(matches);
}

const std::vector<Component*>& ComponentsOfType(int id) {
    return World::Get().MembersOfType(id);
}

}  // namespace detail

const std::vector<Component*>& World::MembersOfType(int id) const {
    return types_[static_cast<std::size_t>(id)]->members;
}

// AddComponent only tests new components, so a type registered late is filled from the existing
// objects here. The returned index outlives Clear, which empties the member lists but keeps the
// entries.
int World::RegisterType(bool (*matches)(const Component&)) {
    auto list = std::make_unique<TypeList>();
    list->matches = matches;
    // Creation order of objects, then of components within each: as a sweep over the objects finds them.
    for (const auto& o : objects_) {
        for (const auto& c : o->components_) {
            if (matches(*c)) list->members.push_back(c.get());
        }
    }
    types_.push_back(std::move(list));
    return static_cast<int>(types_.size()) - 1;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    if (parent && !parent->alive()) {
        Log::Warning(
            fmt::format("GameObject '{}': parent '{}' is destroyed, made as a root", name, parent->name()));
        parent = nullptr;
    }
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* object = objects_.back().get();
    object->seq_ = nextSeq_++;
    object->sceneHandle_ = SceneManager::GetActiveScene().handle();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    }
    // The parent link must be set first, because an object made under an inactive parent starts
    // inactive.
    UpdateActiveFlags(*object);
    return object;
}

void World::AddComponent(Component& component) {
    component.seq_ = nextSeq_++;
    components_.push_back(&component);
    for (auto& owned : types_) {
        TypeList& type = *owned;
        if (!type.matches(component)) continue;
        // Sorted by object first, then component, to match RegisterType. If component 3 sits on
        // object 2, a later component 4 on object 1 has the key (1, 4) and goes ahead of (2, 3).
        const auto key = [](const Component* c) { return std::pair(c->owner_->seq_, c->seq_); };
        auto at = std::upper_bound(type.members.begin(), type.members.end(), key(&component),
                                   [&](const auto& k, const Component* c) { return k < key(c); });
        type.members.insert(at, &component);
    }
    if (!component.owner_->alive()) {
        // It is freed with its object at the end of the frame and never wakes: an OnDestroy or OnDisable
        // that adds to its own object gets a component that does nothing.
        Log::Warning(
            fmt::format("AddComponent on '{}', which is being destroyed: the object takes no new "
                        "components",
                        component.name()));
        component.MarkGone();
        return;
    }
    if (buildDepth_ > 0) {
        component.deferAwake_ = true;
        deferred_.push_back(&component);
        return;
    }
    Refresh(component);
}

// Track comes last because DueLists reads the flags that RefreshOne and its hooks may change.
void World::Refresh(Component& c) {
    RefreshOne(c);
    Track(c);
}

void World::RefreshOne(Component& c) {
    if (!c.alive() || !c.owner_) return;
    if (!c.owner_->activeInHierarchy()) RoutineScheduler::Get().StopAll(c);
    if (!c.awoken_) {
        if (c.deferAwake_ || !c.owner_->activeInHierarchy()) return;
        c.awoken_ = true;
        GuardedCallback(c, "Awake", [&] { c.Awake(); });
        if (!c.alive()) return;
    }
    const bool shouldBeEnabled = c.enabled_ && c.owner_->activeInHierarchy();
    if (shouldBeEnabled && !c.enableIssued_) {
        c.enableIssued_ = true;
        GuardedCallback(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldBeEnabled && c.enableIssued_) {
        c.enableIssued_ = false;
        GuardedCallback(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Parents are settled before their children, which read the parent's stored flag.
void World::UpdateActiveFlags(GameObject& object) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    object.activeInHierarchy_ = active;
    for (GameObject* child : object.children_)
        UpdateActiveFlags(*child);
}

void World::CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (GameObject* child : object.children_)
        CollectHierarchy(*child, out);
}

// The flags of the whole subtree are updated before the first hook runs. The objects are a
// snapshot, but components are walked by index because a hook may add one and move the vector's
// storage.
void World::RefreshHierarchy(GameObject& object) {
    UpdateActiveFlags(object);
    std::vector<GameObject*> objects;
    CollectHierarchy(object, objects);
    for (GameObject* o : objects) {
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Refresh(*o->components_[i]);
    }
}

// Marks the whole subtree now but frees nothing until FlushDestroys. A second call finds the
// object no longer alive and returns, so it is not queued twice.
void World::MarkDestroyed(GameObject& object) {
    if (!object.alive()) return;
    std::vector<GameObject*> objects;
    CollectHierarchy(object, objects);
    for (GameObject* o : objects) {
        o->MarkGone();
        for (auto& c : o->components_) {
            if (!c->alive()) continue;
            c->MarkGone();
            // Must follow MarkGone: a component that is not alive is due for no list, so Track
            // takes it out of those it is in.
            Track(*c);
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
    Track(component);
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
        GuardedCallback(*c, "OnDisable", [c] { c->OnDisable(); });
    }
    for (Component* c : all) {
        if (c->awoken_) GuardedCallback(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
}

void World::Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& components) {
    std::unordered_set<const Component*> goneComponents(components.begin(), components.end());
    std::unordered_set<const GameObject*> goneObjects(objects.begin(), objects.end());
    for (GameObject* o : objects) {
        for (auto& c : o->components_)
            goneComponents.insert(c.get());
    }
    // Plain pointers are removed before the owning ones release the memory, because Erase still
    // reads seq_ through them.
    for (const Component* c : goneComponents)
        Untrack(*const_cast<Component*>(c));
    std::erase_if(components_, [&](Component* c) { return goneComponents.contains(c); });
    std::erase_if(deferred_, [&](Component* c) { return goneComponents.contains(c); });
    for (auto& type : types_)
        std::erase_if(type->members, [&](Component* c) { return goneComponents.contains(c); });
    for (Component* c : components) {
        auto& owned = c->owner_->components_;
        std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : objects) {
        // A parent in the same batch is freed too, so only a surviving parent has to forget the
        // child.
        if (o->parent_ && !goneObjects.contains(o->parent_)) std::erase(o->parent_->children_, o);
    }
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& p) { return goneObjects.contains(p.get()); });
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The queues are taken over whole, so what a hook destroys goes into the next round.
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
        // The usual way out: one pass clears the scene and the next finds no root left to mark.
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
    for (Component* c : waking) {
        c->deferAwake_ = false;
        ReportUnsetRequirements(*c);
    }
    for (Component* c : waking)
        Refresh(*c);
}

void World::ReportUnsetRequirements(const Component& component) {
    if (!component.methods_ || !component.alive()) return;
    for (const MethodTableBase::Requirement& required : component.methods_->requirements()) {
        if (required.isSet(component)) continue;
        Log::Error("{} on '{}': {} is not set by the scene", Demangle(typeid(component).name()),
                   component.name(), required.field);
    }
}

void World::RunStarts() {
    // What a Start adds starts in this same pass, after the one that made it.
    Walk(starts_, std::numeric_limits<std::uint64_t>::max(), [this](Component& c) {
        c.started_ = true;
        Track(c);
        GuardedCallback(c, "Start", [&] { c.Start(); });
    });
}

void World::RunPass(Pass pass) {
    // Components made during the pass wait for the next one, as they wait for their Start.
    const std::uint64_t limit = nextSeq_;
    switch (pass) {
        case Pass::Update:
            Walk(updates_, limit, [](Component& c) { GuardedCallback(c, "Update", [&] { c.Update(); }); });
            break;
        case Pass::LateUpdate:
            Walk(lateUpdates_, limit,
                 [](Component& c) { GuardedCallback(c, "LateUpdate", [&] { c.LateUpdate(); }); });
            break;
        case Pass::FixedUpdate:
            Walk(fixedUpdates_, limit,
                 [](Component& c) { GuardedCallback(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
            break;
    }
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
    // Components added by a visit lie past count and are not visited; indexing holds up when the
    // vector grows.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->alive() && c->owner_->activeInHierarchy()) visit(*c);
    }
}

std::vector<GameObject*> World::ObjectsOfScene(int sceneHandle) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->parent_ && o->alive() && o->sceneHandle_ == sceneHandle) found.push_back(o.get());
    }
    return found;
}

// Kept roots go too, and the destroy hooks run before the containers are emptied. Objects made by
// those hooks go with objects_. nextSeq_ is not reset, so numbers go on rising.
void World::Clear() {
    for (const auto& o : objects_) {
        if (!o->parent_) MarkDestroyed(*o);
    }
    FlushDestroys();
    objects_.clear();
    components_.clear();
    deferred_.clear();
    for (OrderedList* list : {&starts_, &updates_, &lateUpdates_, &fixedUpdates_})
        list->items.clear();
    for (auto& type : types_)
        type->members.clear();
    buildDepth_ = 0;
}

}  // namespace engine
