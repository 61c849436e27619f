/*
 * Edits the object tree and looks things up in it, while World handles lifetime and active flags.
 * Creation, destruction and global searches go through World::Get(); parent and child links are
 * changed here and then passed to World to refresh. Scene and kept state are read from the root,
 * so a child follows the tree it is in. Messages go straight to an object's live components, or
 * through a shared target list to a whole active subtree. Destroyed objects may still be linked or
 * pointed to, hence the alive() checks.
 */
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Broadcast targets of every broadcast under way, each one's after its caller's: a receiver may
// broadcast too, and a frame's broadcasts make no new lists.
std::vector<GameObject*>& BroadcastTargets() {
    static std::vector<GameObject*> targets;
    return targets;
}

// Puts a parent before its children, in child order. An inactive or destroyed object cuts off its
// whole subtree.
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.alive() || !object.activeInHierarchy()) return;
    out.push_back(&object);
    for (GameObject* child : object.children())
        CollectActive(*child, out);
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (!object || !object->alive()) return;
    World::Get().MarkDestroyed(*object);
}

void GameObject::Destroy(Component* component) {
    if (!component || !component->alive()) return;
    World::Get().MarkDestroyed(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    GameObject* top = object->root();
    if (top != object) {
        Log::Warning(fmt::format("DontDestroyOnLoad: '{}' is not a root object; keeping its root '{}'",
                                 object->name(), top->name()));
    }
    // The flag goes on the root because keptAcrossLoads reads it only there.
    top->kept_ = true;
}

GameObject* GameObject::Find(std::string_view name) {
    // "Canvas/Panel/Text" names a root and a path below it.
    const auto slash = name.find('/');
    // Without a slash this is the whole name, and an object at any depth can match. For
    // "Canvas/Panel/Text" it is "Canvas", and FindChild gets "Panel/Text".
    const std::string_view first = name.substr(0, slash);
    GameObject* found = nullptr;
    World::Get().FindActiveObject([&](GameObject& o) {
        if (o.name() != first) return false;
        if (slash == std::string_view::npos) {
            found = &o;
            return true;
        }
        if (o.parent()) return false;
        GameObject* child = o.FindChild(name.substr(slash + 1));
        // FindChild accepts inactive objects, so the active check is made here. Returning false
        // lets the search go on to another root of the same name.
        if (!child || !child->activeInHierarchy()) return false;
        found = child;
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return World::Get().FindActiveObject([&](const GameObject& o) { return o.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    // The callback returns false even on a match, so the walk does not stop at the first one.
    World::Get().FindActiveObject([&](GameObject& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
        return false;
    });
    return found;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (alive()) {
        World::Get().RefreshHierarchy(*this);
    } else {
        World::Get().UpdateActiveFlags(*this);
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    if (!alive()) return;
    if (parent && !parent->alive()) {
        Log::Warning(fmt::format("SetParent: '{}' cannot join destroyed parent '{}'", name_, parent->name()));
        return;
    }
    // Starts at the new parent itself, so an object cannot become its own parent either. A cycle
    // would make root() and the other upward walks loop forever.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error(fmt::format("SetParent: '{}' cannot become a child of its own descendant", name_));
            return;
        }
    }
    // Both sides of the link change before World looks at the tree. The object becomes the last
    // child of its new parent.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    World::Get().RefreshHierarchy(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error(fmt::format("GetChild: '{}' has no child {}", name_, index));
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first live child that matches each part and does not go back to try a sibling of the
// same name. Inactive children count; an empty path gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : at->children_) {
            if (child->alive() && child->name_ == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

int GameObject::sceneHandle() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->sceneHandle_;
}

bool GameObject::keptAcrossLoads() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->kept_;
}

// The owner is set before World is given the component. The raw pointer outlives the move, since
// the vector holds a pointer and not the component itself.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    World::Get().AddComponent(*raw);
    return raw;
}

bool GameObject::DeliverMessage(std::string_view name, const MessageArg& arg) {
    bool received = false;
    // By index: a receiver may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The size is read again on each turn, so a component added by a receiver gets this
        // message too.
        Component* c = components_[i].get();
        if (c->alive() && c->Receive(name, arg)) received = true;
    }
    return received;
}

// Checks alive() but not the active flag, so an inactive object still receives; BroadcastMessage
// skips it.
void GameObject::SendMessage(std::string_view name, MessageArg arg, SendMessageOptions options) {
    const bool require = options == SendMessageOptions::RequireReceiver;
    if (!alive()) {
        if (require) Log::Error(fmt::format("SendMessage '{}' to destroyed object '{}'", name, name_));
        return;
    }
    if (!DeliverMessage(name, arg) && require) {
        Log::Error(fmt::format("SendMessage '{}' has no receiver on '{}'", name, name_));
    }
}

void GameObject::BroadcastMessage(std::string_view name, MessageArg arg, SendMessageOptions options) {
    std::vector<GameObject*>& targets = BroadcastTargets();
    // The shared list is used as a stack. If this call fills slots 0 to 2, a nested broadcast
    // starts at 3 and cuts the list back to 3 before it returns.
    const std::size_t first = targets.size();
    CollectActive(*this, targets);
    const std::size_t end = targets.size();
    bool received = false;
    for (std::size_t i = first; i < end; ++i) {
        // Read by index because a nested broadcast may reallocate the list. An earlier receiver
        // may have destroyed this target, so alive() is checked again.
        GameObject* o = targets[i];
        if (o->alive() && o->DeliverMessage(name, arg)) received = true;
    }
    targets.resize(first);
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error(fmt::format("BroadcastMessage '{}' has no receiver under '{}'", name, name_));
    }
}

}  // namespace engine
