#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

// Edges of a 9-sliced sprite that keep their size, in sprite pixels (one reference unit each).
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// A sprite (by name, see SpriteLibrary) or, without one, a plain rectangle of its colour.
class Texture;

class Image : public Graphic {
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    SliceBorder border;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 fills from the left or bottom, 1 from the right or top
    float fillAmount = 1.0f;

    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}
    explicit Image(Color plain) { color = plain; }

    // Sizes the element to its sprite's picture (placeholders are 100 x 100).
    void SetNativeSize();

    void Draw(Renderer& renderer, const UiDrawContext& context) override;

  private:
    void DrawSliced(Renderer& renderer, const Texture& picture, const Rect& screen, float scale,
                    Color tint) const;
    void DrawFilled(Renderer& renderer, const Rect& screen, Color tint) const;
};

}  // namespace engine
