/*
 * Default drawing helpers built on the virtual calls a concrete renderer supplies: the short
 * DrawTexture passes the whole picture as its source, and the outline is four fills.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

void Renderer::DrawTexture(const Texture& texture, const Rect& destination, Color tint) {
    DrawTexture(texture,
                Rect(0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())),
                destination, tint);
}

Rect Renderer::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Clamping at zero keeps a miss from going negative: x spans 0 to 10 and 20 to 30 give width
    // max(0, 10 - 20) = 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Renderer::DrawOutline(const Rect& area, Color color, float thickness) {
    FillRect(Rect(area.x, area.y, area.width, thickness), color);
    FillRect(Rect(area.x, area.yMax() - thickness, area.width, thickness), color);
    // The sides stop short of the corners, so a translucent colour is not blended twice there.
    FillRect(Rect(area.x, area.y + thickness, thickness, area.height - 2 * thickness), color);
    FillRect(Rect(area.xMax() - thickness, area.y + thickness, thickness, area.height - 2 * thickness),
             color);
}

}  // namespace engine
