#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades, blocks and disables a whole UI subtree: alphas multiply down the tree, and any group
// above an element that does not block raycasts lets the pointer through it, any group that is
// not interactable makes its buttons ignore presses.
class CanvasGroup : public Component {
  public:
    CanvasGroup() { ++made_; }
    ~CanvasGroup() override { --made_; }

    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    // Walks the groups from `object` up to its root.
    static bool InteractableAt(const GameObject& object);
    // Groups made and not yet deleted: while there are none, no walk is needed.
    static int made() { return made_; }

  private:
    static inline int made_ = 0;
};

}  // namespace engine
