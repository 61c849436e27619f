#pragma once

#include <memory>
#include <mutex>

#include "framework/ISingleton.h"
#include "framework/SingletonCreator.h"

namespace com::quenby::loomcraft {

// A plain object that exists once per process, made on first access. The derived class hides its
// parameterless constructor and befriends SingletonCreator.
template <class T>
class Singleton : public ISingleton {
  public:
    // Safe from any thread: the first callers race for the lock, only one of them creates.
    static T& Instance();
    // Forgets the instance; the next access makes a new one. Callers must hold no reference to it.
    static void Dispose();

    void OnSingletonInit() override {}

  protected:
    Singleton() = default;

  private:
    inline static std::mutex mLock;
    inline static std::unique_ptr<T> mInstance;
};

template <class T>
T& Singleton<T>::Instance() {
    std::lock_guard lock(mLock);
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return *mInstance;
}

template <class T>
void Singleton<T>::Dispose() {
    std::lock_guard lock(mLock);
    mInstance.reset();
}

}  // namespace com::quenby::loomcraft
