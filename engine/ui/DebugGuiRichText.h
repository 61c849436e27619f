#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stretch of text drawn in one size and colour.
struct TextRun {
    std::string text;
    int fontSize = 0;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The debug GUI's rich text: <size=N>...</size> and <color=NAME>...</color>, nested freely. Anything
// that is not one of these tags, well formed, is shown as it stands, so a log line never loses text.
class DebugGuiRichText {
  public:
    static std::vector<TextRun> Parse(std::string_view text, int fontSize, Color color);
    static std::optional<Color> NamedColor(std::string_view name);

    // Sizes past these would ask the font library for absurd faces.
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;
};

}  // namespace engine
