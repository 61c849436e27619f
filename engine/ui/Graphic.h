#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Renderer;

// What a UI element is handed when its canvas draws it.
struct UiDrawContext {
    RectTransform::Placement placement;
    float alpha = 1.0f;  // of the canvas groups above
    Letterbox fit;

    Rect canvasRect() const { return placement.CanvasRect(); }
    Rect screenRect() const { return fit.ToScreen(placement.CanvasRect()); }
};

// Base of the UI elements that draw (Image, Text). A raycast target takes the pointer over its
// rectangle, whether or not it is visible, so a full-screen one blocks everything below it.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by the Button that drives this graphic: its pressed and disabled tints.
    Color stateTint = Color::white();

    virtual void Draw(Renderer& renderer, const UiDrawContext& context) = 0;
    // colour x state tint x canvas-group alpha.
    Color DrawColor(float groupAlpha) const;
};

}  // namespace engine
