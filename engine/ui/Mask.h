#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Clips the drawing of its object's children, and the pointer, to the object's rectangle: a scroll
// view's viewport carries one so the list shows only inside it. The clip is the rectangle itself;
// the object's own image, if any, is drawn as usual.
class Mask : public Component, public ChildClip {};

}  // namespace engine
