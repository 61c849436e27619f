/*
 * Makes an event receiver supply both its registering and its unregistering step.
 */
#pragma once

namespace com::quenby::loomcraft {

class IGameEventReceiver {
  public:
    virtual ~IGameEventReceiver() = default;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};

}  // namespace com::quenby::loomcraft
