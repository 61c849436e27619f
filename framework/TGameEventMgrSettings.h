#pragma once

namespace com::quenby::loomcraft {

// Settings of the event bus. The bus needs none yet; the class is where they would go.
class TGameEventMgrSettings {
  public:
    TGameEventMgrSettings() = default;
};

}  // namespace com::quenby::loomcraft
