#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Routes the pointer to the UI once a frame, after input is read: a press goes to the nearest
// handler at or above the topmost raycast target, the release to that same element, the click
// only when the release is over it as well. Moving farther than the drag threshold while pressed
// starts a drag on the nearest drag handler (a scroll view); if that is not the pressed element,
// the press is let go without a click.
class EventSystem {
  public:
    static constexpr float kDragThresholdPixels = 10.0f;

    static void Process();
    static void Handle(const InputEvent& event);
    static void Reset();

    static GameObject* pressedObject();
};

}  // namespace engine
