/*
 * Places a sprite on screen. The world rectangle from bounds() feeds both the visibility test and
 * Draw, which turns it into pixels through the camera, drops it when it cannot reach the view and
 * hands the rest to SpriteLibrary. The rectangle loses the signs of size and scale, so Draw works
 * out mirroring from them separately.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
    const Vector3 centre = transform().position();
    const Vector3 scale = transform().lossyScale();
    const float w = std::fabs(size.x * scale.x);
    const float h = std::fabs(size.y * scale.y);
    return Rect(centre.x - w / 2, centre.y - h / 2, w, h);
}

bool SpriteRenderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Rect picture = bounds();
    return Camera::FirstEnabled([&](const Camera& camera) {
               const Rect pixels = camera.pixelRect();
               // Guards the division below: a camera without pixel height shows nothing.
               if (pixels.height <= 0.0f) return false;
               const float halfH = camera.orthographicSize;
               const float halfW = halfH * pixels.width / pixels.height;
               const Vector3 eye = camera.transform().position();
               if (picture.xMax() < eye.x - halfW || picture.xMin() > eye.x + halfW) return false;
               return !(picture.yMax() < eye.y - halfH || picture.yMin() > eye.y + halfH);
           }) != nullptr;
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    const Rect world = bounds();
    if (world.width <= 0.0f || world.height <= 0.0f) return;
    const float ppu = camera.pixelsPerUnit();
    const Vector3 centre = camera.WorldToScreenPoint(transform().position());
    const Rect screen(centre.x - world.width * ppu / 2, centre.y - world.height * ppu / 2, world.width * ppu,
                      world.height * ppu);
    const Rect view = camera.pixelRect();
    // A 100 x 20 picture turned by 90 degrees reaches 50 pixels up from its centre, not 10. The
    // longer side covers any angle, since half the diagonal is at most about 0.71 of it.
    const float reach = std::max(screen.width, screen.height);  // generous, so turned sprites are kept
    if (screen.center().x + reach < view.xMin() || screen.center().x - reach > view.xMax() ||
        screen.center().y + reach < view.yMin() || screen.center().y - reach > view.yMax()) {
        return;
    }
    const Vector3 scale = transform().lossyScale();
    // A negative extent and a flip cancel out: flipX with a scale.x of -1 draws unmirrored.
    const bool mirrorX = flipX != (size.x * scale.x < 0.0f);
    const bool mirrorY = flipY != (size.y * scale.y < 0.0f);
    // The cast relies on Flip's values being bits: 1 for x, 2 for y, 3 for both.
    const auto flip = static_cast<Flip>((mirrorX ? 1 : 0) | (mirrorY ? 2 : 0));
    SpriteLibrary::Get().Draw(renderer, sprite, screen, color, flip, transform().rotationZ());
}

}  // namespace engine
