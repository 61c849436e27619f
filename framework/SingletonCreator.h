#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "framework/ISingleton.h"

namespace com::quenby::loomcraft {

// Makes the one instance of a singleton class. Plain singletons must hide their parameterless
// constructor (and befriend this class), so nobody can make a second one by accident.
class SingletonCreator {
  public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton();

    // The scene's own component when there is one; else a fresh "[Singleton]<Type>" object kept
    // across scene loads.
    template <class T>
    static T* CreateSingletonComponent();

    // "com::quenby::loomcraft::GameAdManager" and "GameAdManager" for that class.
    static std::string FullTypeName(const std::type_info& type);
    static std::string ShortTypeName(const std::type_info& type);
};

template <class T>
std::unique_ptr<T> SingletonCreator::CreateSingleton() {
    static_assert(!std::is_default_constructible_v<T>,
                  "Non-public ctor() not found! A plain singleton hides its parameterless constructor");
    std::unique_ptr<T> instance(new T());
    static_cast<ISingleton&>(*instance).OnSingletonInit();
    return instance;
}

template <class T>
T* SingletonCreator::CreateSingletonComponent() {
    if (T* found = engine::GameObject::FindObjectOfType<T>()) return found;
    engine::GameObject* holder = engine::GameObject::Create("[Singleton]" + ShortTypeName(typeid(T)));
    engine::GameObject::DontDestroyOnLoad(holder);
    T* component = holder->AddComponent<T>();
    static_cast<ISingleton*>(component)->OnSingletonInit();
    return component;
}

}  // namespace com::quenby::loomcraft
