#pragma once

#include <memory>
#include <optional>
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
// rectangle) is drawn at the largest smaller size that fits rather than cut.
// Either way a label never shrinks below kReadableSize (or its own size, if that is smaller): it
// first shrinks with its lines ending only at spaces and punctuation, then wraps between words
// (Chinese characters, Thai words), never inside a word or a bracketed part; only a text that does
// not fit even so is drawn at the floor with words broken and its last lines dropped.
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
    // A ring around the glyphs (none at width 0), for figures over a busy ground.
    TextOutline outline;
    FontStyle fontStyle = FontStyle::Plain;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    static constexpr int kReadableSize = 16;
    static constexpr int kSmallestFittedSize = kReadableSize;

    Text();
    explicit Text(std::string content, int size = 14, Color ink = Color::From255(50, 50, 50));
    ~Text() override;

    // Width of the text on one line per paragraph, at fontSize.
    float preferredWidth() const;
    // Height of the text at fontSize, wrapped at the element's width when wrapping is on.
    float preferredHeight() const;
    // The size the text is drawn at (best fit or fontSize).
    int drawnFontSize() const;
    // The text laid out as it is drawn in its rectangle (before lines past the bottom are dropped).
    TextLayout DrawnLayout() const;
    // The smallest size this label may be drawn at.
    int floorSize() const;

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
        TextOutline outline;
        FontStyle fontStyle = FontStyle::Plain;
        bool operator==(const Key&) const = default;
    };
    Vector2 LocalSize() const;
    // The text as laid out: without its tags when rich text is on.
    std::string Shown() const;
    // The colour of each paragraph of the shown text, where rich text gives one.
    std::vector<Color> ParagraphInks(Color ink) const;
    struct Fit {
        int size = 0;
        LineBreaks breaks = LineBreaks::Anywhere;
    };
    float WrapWidth(Vector2 size) const;
    TextSettings SettingsFor(const Fit& fit, Vector2 size) const;
    bool FitsAt(const Fit& candidate, Vector2 size) const;
    // The largest size in [low, high] that fits with those breaks, if any does.
    std::optional<int> LargestFitting(int low, int high, LineBreaks breaks, Vector2 size) const;
    Fit FitIn(Vector2 size) const;
    void Refresh(Vector2 size, Color ink);

    Key cachedKey_;
    std::string cachedText_;
    std::unique_ptr<Texture> cached_;
    bool hasCache_ = false;
};

}  // namespace engine
