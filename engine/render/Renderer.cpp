#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

namespace engine {

void Renderer::DrawTexture(const Texture& texture, const Rect& destination, Color tint) {
    DrawTexture(texture,
                Rect(0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())),
                destination, tint);
}

void Renderer::DrawOutline(const Rect& area, Color color, float thickness) {
    FillRect(Rect(area.x, area.y, area.width, thickness), color);
    FillRect(Rect(area.x, area.yMax() - thickness, area.width, thickness), color);
    FillRect(Rect(area.x, area.y + thickness, thickness, area.height - 2 * thickness), color);
    FillRect(Rect(area.xMax() - thickness, area.y + thickness, thickness, area.height - 2 * thickness),
             color);
}

}  // namespace engine
