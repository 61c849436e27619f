#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A texture drawn as it is over the element's rectangle (a downloaded banner, a capture), tinted by
// `color`; without a texture, a plain rectangle of `color`.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in fractions of its size from the lower-left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    RawImage() = default;
    explicit RawImage(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

    void Draw(Renderer& renderer, const UiDrawContext& context) override;
};

}  // namespace engine
