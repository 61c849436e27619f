#pragma once

#include "engine/core/Math.h"

namespace engine {

// How the 640 x 1136 reference space sits in a screen: scaled uniformly to fit and centred, with
// bars left and right (pillar-box) on a wide screen or above and below (letter-box) on a tall one.
// Both spaces have their origin at the lower-left, y up.
struct Letterbox {
    static constexpr Vector2 kReference{640.0f, 1136.0f};

    float scale = 1.0f;
    Vector2 offset;  // screen pixels of the reference origin

    static Letterbox Fit(Vector2 screen);
    // For the backend's current screen size.
    static Letterbox Current();

    Vector2 ToScreen(Vector2 reference) const { return offset + reference * scale; }
    Rect ToScreen(const Rect& reference) const;
    Vector2 ToReference(Vector2 screen) const;
};

}  // namespace engine
