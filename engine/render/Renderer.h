#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class Flip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// What the scene and UI drawing needs of a target. Every rectangle is in target pixels with the
// engine's orientation: (0, 0) is the lower-left corner, y grows upwards. Texture source
// rectangles are in texture pixels, also from the lower-left.
class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual Vector2 size() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void FillRect(const Rect& area, Color color) = 0;
    virtual void DrawTexture(const Texture& texture, const Rect& source, const Rect& destination, Color tint,
                             Flip flip = Flip::None, float rotationDegrees = 0.0f) = 0;
    void DrawTexture(const Texture& texture, const Rect& destination, Color tint);
    void DrawOutline(const Rect& area, Color color, float thickness);

    // Drawing is clipped to the intersection of every pushed rectangle (masks, scroll views).
    virtual void PushClip(const Rect& area) = 0;
    virtual void PopClip() = 0;

    virtual void EndFrame() = 0;
    // What the target shows now, as a texture (screenshots, the share picture).
    virtual std::unique_ptr<Texture> Capture() = 0;

    // The overlap of two rectangles (empty, not negative, when they miss).
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
