#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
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
    static std::string TypeName() {
        const char* mangled = typeid(T).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
    }

    static inline engine::Ref<T> instance;
};
