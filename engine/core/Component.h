#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Collision2D.h"
#include "engine/core/Log.h"
#include "engine/core/MessageArg.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// Base of every behaviour on an object. The engine calls the hooks in a fixed order:
// Awake (once, when the object is first active; for a scene, after the whole scene is built),
// OnEnable, Start (before the first Update), Update / FixedUpdate / LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts, called by the physics library on the components of both objects.
    virtual void OnTriggerEnter2D(const Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(const Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(const Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // Whether its class overrides any of the contact hooks above: the physics world calls no others.
    bool hearsContacts() const { return hearsContacts_; }

    // Messages by method name. A class lists the names it answers once, in a static
    // Methods(MethodTable<C>&) (see MethodTable.h); a method takes nothing, or one of bool, int,
    // float, std::string, std::vector<int> or GameObject*.
    // Whether its class's table holds the name.
    bool HasBound(std::string_view name) const;
    // For a builder wiring a handler to a method by name: a name this component does not answer is
    // logged with `wiredBy` at once.
    void ExpectMethod(std::string_view name, std::string_view wiredBy);
    // Calls the bound method; false when nothing is bound under that name. A wrong argument
    // type is logged and the method is not called (still true: the receiver exists).
    bool Receive(std::string_view name, const MessageArg& arg);

    void SendMessage(std::string_view name, MessageArg arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view name, SendMessageOptions options) const;
    void BroadcastMessage(std::string_view name, MessageArg arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view name, SendMessageOptions options) const;

    // Delayed calls of bound methods (without argument), in scaled time.
    void Invoke(std::string_view name, float seconds);
    void InvokeRepeating(std::string_view name, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Runs the routine to its first wait now; it stops when this object is destroyed or deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

  private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableIssued_ = false;  // OnEnable called and not yet matched by OnDisable
    bool started_ = false;
    bool deferAwake_ = false;  // created inside a scene build; Awake waits for the whole scene
    // The frame's lists this component is on, and the ones it could be on (those whose hook its class
    // overrides); kept by World as the component is enabled, disabled, started and destroyed.
    std::uint8_t listed_ = 0;
    std::uint8_t wants_ = 0xff;
    bool hearsContacts_ = true;
    std::uint64_t seq_ = 0;  // creation order
    const MethodTableBase* methods_ = nullptr;
};

}  // namespace engine

#include "engine/core/GameObject.h"
