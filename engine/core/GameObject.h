#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentLists.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene object: name, tag, active flag, parent and children, a transform and its components.
// The engine owns every object; game code holds raw pointers within a frame and Ref across frames.
class GameObject final : public Object {
  public:
    // Made in the scene being built, else in the active scene; a child joins its parent's scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Both take effect at the end of the frame; Refs read as gone at once.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps the object (its whole hierarchy, through its root) across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Searches over the active objects of every loaded scene and the kept ones, in creation order.
    // Find also takes a path from a root object: "Canvas/Panel".
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType();
    // The first one for which match(T&) holds.
    template <class T, class Match>
    static T* FindObjectOfType(Match&& match);
    template <class T>
    static std::vector<T*> FindObjectsOfType();
    // The same objects as FindObjectsOfType, visited without a list being made; visit must not add
    // components of that type.
    template <class T, class F>
    static void ForEachObjectOfType(F&& visit);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    GameObject* parent() const { return parent_; }
    // Keeps the local values (the object moves with its new parent); nullptr makes it a root.
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    GameObject* root();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int sceneHandle() const;
    bool keptAcrossLoads() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the bound method of every component of this object (BroadcastMessage: and of its
    // active descendants). Without a receiver it logs, unless DontRequireReceiver.
    void SendMessage(std::string_view name, MessageArg arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view name, SendMessageOptions options) { SendMessage(name, {}, options); }
    void BroadcastMessage(std::string_view name, MessageArg arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view name, SendMessageOptions options) {
        BroadcastMessage(name, {}, options);
    }

  private:
    friend class World;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    bool DeliverMessage(std::string_view name, const MessageArg& arg);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // kept by World when this object or a parent changes
    std::uint64_t seq_ = 0;          // creation order
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    int sceneHandle_ = 0;
    bool kept_ = false;
};

namespace detail {

// Whether a class (or a base between it and Component) declares the hook; a hook it hides from
// us counts as declared.
#define MIRELUND_DECLARES_HOOK(hook, ...)                                                 \
    template <class T>                                                                    \
    constexpr bool Declares##hook() {                                                     \
        if constexpr (requires { &T::hook; })                                             \
            return !std::is_same_v<decltype(&T::hook), void (Component::*)(__VA_ARGS__)>; \
        else                                                                              \
            return true;                                                                  \
    }
MIRELUND_DECLARES_HOOK(Update)
MIRELUND_DECLARES_HOOK(LateUpdate)
MIRELUND_DECLARES_HOOK(FixedUpdate)
MIRELUND_DECLARES_HOOK(OnTriggerEnter2D, const Collider2D&)
MIRELUND_DECLARES_HOOK(OnTriggerStay2D, const Collider2D&)
MIRELUND_DECLARES_HOOK(OnTriggerExit2D, const Collider2D&)
MIRELUND_DECLARES_HOOK(OnCollisionEnter2D, const Collision2D&)
MIRELUND_DECLARES_HOOK(OnCollisionStay2D, const Collision2D&)
MIRELUND_DECLARES_HOOK(OnCollisionExit2D, const Collision2D&)
#undef MIRELUND_DECLARES_HOOK

template <class T>
constexpr bool HearsContacts() {
    return DeclaresOnTriggerEnter2D<T>() || DeclaresOnTriggerStay2D<T>() || DeclaresOnTriggerExit2D<T>() ||
           DeclaresOnCollisionEnter2D<T>() || DeclaresOnCollisionStay2D<T>() ||
           DeclaresOnCollisionExit2D<T>();
}

template <class T>
constexpr std::uint8_t PhasesOf() {
    return (DeclaresUpdate<T>() ? kUpdateList : 0) | (DeclaresLateUpdate<T>() ? kLateUpdateList : 0) |
           (DeclaresFixedUpdate<T>() ? kFixedUpdateList : 0);
}

}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->wants_ = detail::PhasesOf<T>();
    component->hearsContacts_ = detail::HearsContacts<T>();
    component->methods_ = MethodTableOf<T>();
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (GameObject* child : children_) {
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!alive() || (!includeInactive && !activeInHierarchy())) return found;
    found = GetComponents<T>();
    for (GameObject* child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T, class F>
void GameObject::ForEachObjectOfType(F&& visit) {
    const std::vector<Component*>& members = detail::ComponentsOf<T>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component* c = members[i];
        if (c->alive() && c->owner_->alive() && c->owner_->activeInHierarchy_) visit(*static_cast<T*>(c));
    }
}

template <class T, class Match>
T* GameObject::FindObjectOfType(Match&& match) {
    const std::vector<Component*>& members = detail::ComponentsOf<T>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component* c = members[i];
        if (!c->alive() || !c->owner_->alive() || !c->owner_->activeInHierarchy_) continue;
        if (match(*static_cast<T*>(c))) return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
    return FindObjectOfType<T>([](const T&) { return true; });
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> found;
    ForEachObjectOfType<T>([&](T& t) { found.push_back(&t); });
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_ ? owner_->GetComponents<T>() : std::vector<T*>{};
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
