#pragma once

#include "engine/core/Math.h"

namespace engine {

// How the debug GUI writes a widget's text.
struct DebugGuiStyle {
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    int fontSize = 14;
    Color textColor = Color::white();
    Anchor alignment = Anchor::UpperLeft;
    // <size=N> and <color=NAME> tags are read, not shown.
    bool richText = false;

    // The defaults of each widget.
    static DebugGuiStyle ForLabel() { return {}; }
    static DebugGuiStyle ForBox() { return {14, Color::white(), Anchor::UpperCenter, false}; }
    static DebugGuiStyle ForButton() { return {14, Color::white(), Anchor::MiddleCenter, false}; }
};

}  // namespace engine
