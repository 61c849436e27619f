#pragma once

#include "engine/core/Component.h"

// Lets the player drag its object (it needs a box collider) around under the pointer.
class ObjMouseDrag : public engine::Component {
  public:
    void Update() override;

  private:
    bool UnderPointer() const;
    void FollowPointer();

    bool dragging_ = false;
};
