#pragma once

#include "engine/core/Math.h"
#include "engine/ui/DebugGuiStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

// The immediate-mode GUI of the developer aids, drawn over everything. Widgets exist only while an
// OnGUI (see DebugGuiBehaviour) calls them. Rectangles are in screen pixels measured from the top-left
// corner, y down, the way developer overlays are laid out.
class DebugGui {
  public:
    // True in the frame the pointer is released over the button after being pressed on it.
    static bool Button(const Rect& rect, std::string_view label);
    static bool Button(const Rect& rect, std::string_view label, const DebugGuiStyle& style);
    static void Box(const Rect& rect, std::string_view text = {});
    static void Box(const Rect& rect, std::string_view text, const DebugGuiStyle& style);
    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const DebugGuiStyle& style);

    enum class Kind { Box, Label, Button };
    struct Widget {
        Kind kind = Kind::Label;
        Rect rect;
        std::string text;
        DebugGuiStyle style;
        bool held = false;  // a button pressed and not yet released
    };
    // What the last pass drew, in drawing order.
    static const std::vector<Widget>& widgets();

    // Draws the last pass on top of the frame (a drawing layer above the canvases).
    static void Draw(Renderer& renderer);

    // Engine use: hooks the pass into the frame loop once (any DebugGuiBehaviour does it).
    static void Install();
    static void RunPass();
};

}  // namespace engine
