#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ISingleton.h"
#include "framework/SingletonCreator.h"

namespace com::quenby::loomcraft {

// A scene component that exists once per process: the one placed in a scene, or one made on its
// own kept "[Singleton]<Type>" object. Main thread only.
template <class T>
class SingletonComponent : public engine::Component, public ISingleton {
  public:
    static T* Instance();

    void OnSingletonInit() override {}
    // Derived classes that override this call it first.
    void OnDestroy() override;

  protected:
    SingletonComponent() = default;

  private:
    inline static engine::Ref<T> mInstance;
};

template <class T>
T* SingletonComponent<T>::Instance() {
    if (!mInstance) mInstance = SingletonCreator::CreateSingletonComponent<T>();
    return mInstance.get();
}

template <class T>
void SingletonComponent<T>::OnDestroy() {
    // Only the remembered instance (already reading as gone) is forgotten: a second copy going away
    // must not make the live one forget itself.
    if (!mInstance || mInstance.get() == static_cast<T*>(this)) mInstance.reset();
}

}  // namespace com::quenby::loomcraft
