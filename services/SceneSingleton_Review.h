#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Demangle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "foundation/ComponentWithInit.h"

// The review services' scene singleton: found in the scene on first use, set up once then, and
// remembered while it lives. A second copy only reports itself; it is not removed.
template <class T>
class SceneSingleton_Review : public ComponentWithInit {
  public:
    static T* Instance() {
        if (!_instance) {
            _instance = engine::GameObject::FindObjectOfType<T>();
            if (!_instance) {
                engine::Log::Error(TypeName() + " is nothing");
                return nullptr;
            }
        }
        T* live = _instance.get();
        live->InitIfNeeded();
        return live;
    }

    void Awake() override {
        if (Instance() != static_cast<T*>(this)) engine::Log::Error(TypeName() + " is duplicated");
    }

  private:
    static std::string TypeName() { return engine::Demangle(typeid(T).name()); }

    static inline engine::Ref<T> _instance;
};
