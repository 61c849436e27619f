#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that draws with the debug GUI: its OnGUI runs once a frame, after LateUpdate, while
// it is active and enabled, and may call DebugGui::Button, Box and Label.
class DebugGuiBehaviour : public Component {
  public:
    DebugGuiBehaviour();
    virtual void OnGUI() = 0;
};

}  // namespace engine
