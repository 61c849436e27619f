#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Demangle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// A scene component that is the one of its type: found in the loaded scenes on first use and
// remembered while it lives. A destroyed one is forgotten, so the next use looks again.
template <class T>
class SceneSingleton : public engine::Component {
  public:
    // Null (with an error line at every such call) while no object carries a T.
    static T* Instance() {
        if (T* live = instance.get()) return live;
        instance = engine::GameObject::FindObjectOfType<T>();
        if (!instance) engine::Log::Error(TypeName() + "is nothing");
        return instance.get();
    }

  private:
    static std::string TypeName() { return engine::Demangle(typeid(T).name()); }

    static inline engine::Ref<T> instance;
};
