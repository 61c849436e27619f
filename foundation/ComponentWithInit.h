#pragma once

#include "engine/core/Component.h"

// A component whose set-up runs once, on its first use rather than when the scene starts, so that
// callers may reach it in any order.
class ComponentWithInit : public engine::Component {
  public:
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }

    virtual void Init() {}
    void Awake() override {}

  protected:
    bool _isInitialized = false;
};
