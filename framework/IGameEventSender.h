#pragma once

namespace com::quenby::loomcraft {

// Marks a class that sends on the event bus; the counterpart of IGameEventReceiver.
class IGameEventSender {
  public:
    virtual ~IGameEventSender() = default;
};

}  // namespace com::quenby::loomcraft
