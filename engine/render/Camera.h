#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

// An orthographic view of the world: it looks along +z from its object's position and shows
// orthographicSize world units above and below its centre, in its viewport (fractions of the
// screen, from the lower-left).
class Camera : public Component {
  public:
    float orthographicSize = 5.0f;
    Rect rect{0, 0, 1, 1};
    Color backgroundColor = Color::From255(49, 77, 121);
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0.0f;  // higher draws later (on top)

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // The first enabled camera, in creation order, for which match(const Camera&) holds; null when none.
    template <class Match>
    static Camera* FirstEnabled(Match&& match) {
        return GameObject::FindObjectOfType<Camera>(
            [&](const Camera& camera) { return camera.isActiveAndEnabled() && match(camera); });
    }

    // The viewport in screen pixels (the backend's current screen size).
    Rect pixelRect() const;
    float pixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the answer is the camera's z plus the given z, as a distance along the view.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine
