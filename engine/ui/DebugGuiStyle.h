#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

// How the debug GUI writes a widget's text.
struct DebugGuiStyle {
    int fontSize = 14;
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // <size=N> and <color=NAME> tags are read, not shown.
    bool richText = false;

    // The defaults of each widget.
    static DebugGuiStyle ForLabel() { return {}; }
    static DebugGuiStyle ForBox() { return {14, Color::white(), TextAnchor::UpperCenter, false}; }
    static DebugGuiStyle ForButton() { return {14, Color::white(), TextAnchor::MiddleCenter, false}; }
};

}  // namespace engine
