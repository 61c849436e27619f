#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Renderer;

// A sprite in the world, centred on its object: `size` world units, times the object's scale
// (a negative scale mirrors it, as the flips do). Lower sorting orders draw first; within one
// order, farther objects (larger z) draw first.
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    Color color = Color::white();
    Vector2 size{1.0f, 1.0f};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, Vector2 worldSize = {1.0f, 1.0f})
        : sprite(std::move(spriteName)), size(worldSize) {}

    // The world rectangle it covers, before rotation.
    Rect bounds() const;
    // Active and enabled, and its rectangle lies in (or touches) the view of an enabled camera.
    bool isVisible() const;
    void Draw(Renderer& renderer, const Camera& camera) const;
};

}  // namespace engine
