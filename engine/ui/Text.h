#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

enum class TextAnchor {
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
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UTF-8 label in its rectangle. Each run of Latin, Chinese or Thai is drawn in that script's
// face; sizes are pixels of the em in reference units. With best fit on, the largest size from
// resizeTextMinSize to resizeTextMaxSize that fits the rectangle is used. Without it, text that
// would not fit (lines past the bottom with vertical truncation, a word wider than a wrapping
// rectangle) is drawn at the largest smaller size that fits rather than cut, down to
// kSmallestFittedSize; only below that are the last lines dropped.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // <color=NAME>...</color> tags are read, not shown; a paragraph takes the colour of its first
    // coloured letter (the log view writes each line in one colour).
    bool richText = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    static constexpr int kSmallestFittedSize = 8;

    Text();
    explicit Text(std::string content, int size = 14, Color ink = Color::From255(50, 50, 50));
    ~Text() override;

    // Width of the text on one line per paragraph, at fontSize.
    float preferredWidth() const;
    // Height of the text at fontSize, wrapped at the element's width when wrapping is on.
    float preferredHeight() const;
    // The size the text is drawn at (best fit or fontSize).
    int drawnFontSize() const;

    void Draw(Renderer& renderer, const UiDrawContext& context) override;

  private:
    // Everything the drawn texture depends on besides the string itself.
    struct Key {
        int fontSize = 0;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        float wrapWidth = 0;
        float lineSpacing = 0;
        float keepHeight = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = false;
        Color ink;
        bool operator==(const Key&) const = default;
    };
    Vector2 LocalSize() const;
    // The text as laid out: without its tags when rich text is on.
    std::string Shown() const;
    // The colour of each paragraph of the shown text, where rich text gives one.
    std::vector<Color> ParagraphInks(Color ink) const;
    float WrapWidth(Vector2 size) const;
    bool FitsAt(int candidate, Vector2 size) const;
    // The largest size in [low, high] that fits, or low when none does.
    int LargestFitting(int low, int high, Vector2 size) const;
    int FitSize(Vector2 size) const;
    void Refresh(Vector2 size, Color ink);

    Key cachedKey_;
    std::string cachedText_;
    std::unique_ptr<Texture> cached_;
    bool hasCache_ = false;
};

}  // namespace engine
