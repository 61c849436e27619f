#pragma once

namespace com::quenby::loomcraft {

// Announces a freshly created singleton to itself, after construction and before first use.
class ISingleton {
  public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace com::quenby::loomcraft
