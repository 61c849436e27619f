/*
 * Stretches the chosen part of a texture over the element's screen rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::Draw(Renderer& renderer, const UiDrawContext& context) {
    const Color tint = DrawColor(context.alpha);
    const Rect screen = context.screenRect();
    if (!texture || texture->empty()) {
        renderer.FillRect(screen, tint);
        return;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // Fractions become texture pixels: x 0.5 and width 0.5 of a texture 200 wide read from 100 to
    // 200.
    const Rect source(uvRect.x * w, uvRect.y * h, uvRect.width * w, uvRect.height * h);
    renderer.DrawTexture(*texture, source, screen, tint);
}

}  // namespace engine
