/*
 * Draws a UI picture in one of three ways: whole, cut into nine parts so its borders keep their
 * size, or cut down to a fraction of itself as a gauge. Draw works out the tint and the screen
 * rectangle once and hands them to the path for the image's type. Without a sprite name the same
 * rectangle, or its filled part, is painted in the plain tint. The image caches nothing itself, so
 * a changed field shows at the next draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr Vector2 kPlaceholderSize{100.0f, 100.0f};

}  // namespace

void Image::SetNativeSize() {
    auto* element = GetComponent<RectTransform>();
    if (!element) return;
    // Stays in force when the sprite name is empty or the library finds no picture for it.
    Vector2 native = kPlaceholderSize;
    if (const Texture* picture = sprite.empty() ? nullptr : SpriteLibrary::Get().Find(sprite)) {
        native = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    }
    // An element's size is its anchored span plus sizeDelta, so the anchors must meet in one point
    // for sizeDelta alone to decide. A 64 x 32 picture then gives a 64 x 32 element even if it was
    // stretched before.
    element->anchorMax = element->anchorMin;
    element->sizeDelta = native;
}

void Image::Draw(Renderer& renderer, const UiDrawContext& context) {
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f) return;
    const Rect screen = context.screenRect();
    if (type == ImageType::Filled) {
        DrawFilled(renderer, screen, tint);
        return;
    }
    if (sprite.empty()) {
        renderer.FillRect(screen, tint);
        return;
    }
    const Texture* picture = SpriteLibrary::Get().Find(sprite);
    // Without a picture or a border above zero there is nothing to slice, and the sprite is drawn
    // like a Simple one.
    const bool sliced = type == ImageType::Sliced && picture &&
                        (border.left > 0 || border.right > 0 || border.bottom > 0 || border.top > 0);
    if (sliced) {
        // Turns sprite pixels into screen pixels: at a fit of 2 and an element scale of 1.5, a
        // border of 10 covers 30.
        DrawSliced(renderer, *picture, screen, context.fit.scale * context.placement.scale.x, tint);
        return;
    }
    SpriteLibrary::Get().Draw(renderer, sprite, screen, tint);
}

void Image::DrawSliced(Renderer& renderer, const Texture& picture, const Rect& screen, float scale,
                       Color tint) const {
    const auto w = static_cast<float>(picture.width());
    const auto h = static_cast<float>(picture.height());
    // The first edge has precedence and the second gets what is left: on a picture 10 wide,
    // borders of 8 and 5 become 8 and 2, so the cuts never cross.
    const float left = std::clamp(border.left, 0.0f, w);
    const float right = std::clamp(border.right, 0.0f, w - left);
    const float bottom = std::clamp(border.bottom, 0.0f, h);
    const float top = std::clamp(border.top, 0.0f, h - bottom);
    // The corners keep their size until the element is smaller than both of them together.
    const float shrinkX = std::min(1.0f, screen.width / std::max((left + right) * scale, 0.001f));
    // Borders of 20 and 20 at scale 2 want 80 pixels; on a span of 60 the factor is 0.75 and each
    // takes 30. The 0.001 floor prevents a division by zero on an axis without borders.
    const float shrinkY = std::min(1.0f, screen.height / std::max((bottom + top) * scale, 0.001f));
    const float dl = left * scale * shrinkX, dr = right * scale * shrinkX;
    const float db = bottom * scale * shrinkY, dt = top * scale * shrinkY;
    const float sx[4] = {0, left, w - right, w};
    const float sy[4] = {0, bottom, h - top, h};
    const float dx[4] = {screen.xMin(), screen.xMin() + dl, screen.xMax() - dr, screen.xMax()};
    const float dy[4] = {screen.yMin(), screen.yMin() + db, screen.yMax() - dt, screen.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
            const Rect target(dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]);
            // A zero border or a fully shrunk middle leaves an empty cell, which is skipped.
            if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) continue;
            renderer.DrawTexture(picture, source, target, tint);
        }
    }
}

void Image::DrawFilled(Renderer& renderer, const Rect& screen, Color tint) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    const bool fromEnd = fillOrigin == 1;
    Rect part = screen;
    if (horizontal) {
        part.width = screen.width * amount;
        if (fromEnd) part.x = screen.xMax() - part.width;
    } else {
        part.height = screen.height * amount;
        if (fromEnd) part.y = screen.yMax() - part.height;
    }
    // A painted picture is painted for the whole element and cut, so that a moving gauge never repaints.
    const Texture* picture =
        sprite.empty() ? nullptr : SpriteLibrary::Get().Picture(sprite, {screen.width, screen.height});
    if (!picture) {
        if (sprite.empty()) {
            renderer.FillRect(part, tint);
        } else {
            SpriteLibrary::Get().Draw(renderer, sprite, part, tint);
        }
        return;
    }
    const auto w = static_cast<float>(picture->width());
    const auto h = static_cast<float>(picture->height());
    // The picture is cut by the same fraction and from the same end as the element, so it is
    // revealed rather than squeezed. At 0.25 from the right, a picture 200 wide gives x 150 and
    // width 50.
    Rect source(0, 0, w, h);
    if (horizontal) {
        source.width = w * amount;
        if (fromEnd) source.x = w - source.width;
    } else {
        source.height = h * amount;
        if (fromEnd) source.y = h - source.height;
    }
    renderer.DrawTexture(*picture, source, part, tint);
}

}  // namespace engine
