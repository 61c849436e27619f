/*
 * Draws a label from a cached texture that is rebuilt when something it depends on changes. Draw
 * calls Refresh, which compares a key and the string with the cached ones and, on a difference,
 * asks FitIn for a size and a way of breaking lines, then lays out and rasterises. FitIn searches
 * through LargestFitting and FitsAt, where each trial is a full layout. The measuring methods read
 * the element's own size, while Draw takes the size from its context.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/DebugGuiRichText.h"

namespace engine {

namespace {

HorizontalAlign HorizontalOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return HorizontalAlign::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Left;
    }
}

// 0 top, 1 middle, 2 bottom.
int VerticalOf(TextAnchor anchor) {
    // Relies on TextAnchor listing three anchors for each row, top row first: MiddleRight is 5,
    // and 5 / 3 gives 1.
    return static_cast<int>(anchor) / 3;
}

}  // namespace

Text::Text() {
    color = Color::From255(50, 50, 50);
}

Text::Text(std::string content, int size, Color ink) : text(std::move(content)), fontSize(size) {
    color = ink;
}

Text::~Text() = default;

Vector2 Text::LocalSize() const {
    const auto* element = GetComponent<RectTransform>();
    return element ? element->size() : Vector2(160.0f, 30.0f);
}

float Text::WrapWidth(Vector2 size) const {
    // 0 stands for no wrapping, so a wrapping label in a rectangle of zero width gets 1 instead;
    // otherwise it would run on as one line.
    return horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(size.x, 1.0f) : 0.0f;
}

float Text::preferredWidth() const {
    return TextLayout::Build(Shown(), {.fontSize = fontSize, .lineSpacing = lineSpacing}).width();
}

float Text::preferredHeight() const {
    const TextSettings settings{
        .fontSize = fontSize, .lineSpacing = lineSpacing, .wrapWidth = WrapWidth(LocalSize())};
    return TextLayout::Build(Shown(), settings).height();
}

TextSettings Text::SettingsFor(const Fit& fit, Vector2 size) const {
    return {
        .fontSize = fit.size,
        .lineSpacing = lineSpacing,
        .wrapWidth = WrapWidth(size),
        .breaks = fit.breaks,
        .style = fontStyle,
    };
}

bool Text::FitsAt(const Fit& candidate, Vector2 size) const {
    const TextLayout layout = TextLayout::Build(Shown(), SettingsFor(candidate, size));
    // Half a unit over still counts as fitting, so 30.4 passes in a height of 30. A direction set
    // to Overflow is not tested.
    const bool tallEnough =
        verticalOverflow == VerticalWrapMode::Overflow || layout.height() <= size.y + 0.5f;
    const bool wideEnough =
        horizontalOverflow == HorizontalWrapMode::Overflow || layout.width() <= size.x + 0.5f;
    return tallEnough && wideEnough;
}

std::optional<int> Text::LargestFitting(int low, int high, LineBreaks breaks, Vector2 size) const {
    if (FitsAt({high, breaks}, size)) return high;
    if (!FitsAt({low, breaks}, size)) return std::nullopt;
    while (low < high) {
        // Here low is known to fit and sizes above high are ruled out, presuming that smaller
        // sizes fit more easily. Rounding up keeps the loop moving: for 16 and 17 the middle is
        // 17, while rounding down would give 16 again and never end.
        const int middle = (low + high + 1) / 2;
        if (FitsAt({middle, breaks}, size)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

int Text::floorSize() const {
    const int largest = resizeTextForBestFit ? std::max(1, resizeTextMaxSize) : fontSize;
    // Never above largest, as std::clamp needs ordered bounds and LargestFitting a low no greater
    // than high. A fontSize of 14 gives 14 and one of 24 gives 16; best fit from 20 to 40 gives
    // 20.
    const int floor = std::min(kReadableSize, largest);
    return resizeTextForBestFit ? std::clamp(resizeTextMinSize, floor, largest) : floor;
}

Text::Fit Text::FitIn(Vector2 size) const {
    const int largest = resizeTextForBestFit ? std::max(1, resizeTextMaxSize) : fontSize;
    const int floor = floorSize();
    // A label the scene sized for English must still show whole in Thai (taller lines) and Chinese.
    for (const LineBreaks breaks : {LineBreaks::BetweenPhrases, LineBreaks::BetweenWords}) {
        // The way of breaking outranks size: 16 with breaks between phrases is taken even if 24
        // would fit with breaks between words.
        if (std::optional<int> fitting = LargestFitting(floor, largest, breaks, size))
            return {*fitting, breaks};
    }
    return {floor, LineBreaks::Anywhere};
}

int Text::drawnFontSize() const {
    return FitIn(LocalSize()).size;
}

TextLayout Text::DrawnLayout() const {
    const Vector2 size = LocalSize();
    return TextLayout::Build(Shown(), SettingsFor(FitIn(size), size));
}

void Text::Refresh(Vector2 size, Color ink) {
    const bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    // The ink is made opaque so that a fade does not rebuild the texture, and the height counts
    // only when lines are truncated. A new setting that affects the layout must join this key, or
    // the old texture stays in use.
    const Key key{fontSize,
                  resizeTextForBestFit,
                  resizeTextMinSize,
                  resizeTextMaxSize,
                  WrapWidth(size),
                  lineSpacing,
                  truncate ? size.y : 0.0f,
                  alignment,
                  richText,
                  Color(ink.r, ink.g, ink.b, 1.0f),
                  outline,
                  fontStyle};
    if (hasCache_ && key == cachedKey_ && text == cachedText_) return;
    TextLayout layout = TextLayout::Build(Shown(), SettingsFor(FitIn(size), size));
    if (truncate) layout.KeepLinesWithin(size.y);
    cached_ = layout.Rasterize(HorizontalOf(alignment), key.ink, ParagraphInks(key.ink), outline);
    cachedKey_ = key;
    cachedText_ = text;
    hasCache_ = true;
}

std::string Text::Shown() const {
    if (!richText) return text;
    std::string shown;
    for (const TextRun& run : DebugGuiRichText::Parse(text, fontSize, Color::white()))
        shown += run.text;
    return shown;
}

std::vector<Color> Text::ParagraphInks(Color ink) const {
    if (!richText) return {};
    std::vector<Color> inks;
    bool coloured = false;  // the current paragraph has its colour
    inks.push_back(ink);
    for (const TextRun& run : DebugGuiRichText::Parse(text, fontSize, ink)) {
        for (const char c : run.text) {
            if (c == '\n') {
                inks.push_back(ink);
                coloured = false;
                continue;
            }
            if (coloured) continue;
            // The paragraph's first character settles its colour and the rest is skipped. An empty
            // paragraph keeps the ink pushed for it, so the entries stay in step with the
            // paragraphs.
            inks.back() = Color(run.color.r, run.color.g, run.color.b, 1.0f);
            coloured = true;
        }
    }
    return inks;
}

void Text::Draw(Renderer& renderer, const UiDrawContext& context) {
    if (text.empty()) return;
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f) return;
    const Vector2 size = context.placement.size;
    Refresh(size, tint);
    if (!cached_) return;
    const auto w = static_cast<float>(cached_->width());
    const auto h = static_cast<float>(cached_->height());
    const Rect local = context.placement.LocalRect();
    float x = local.xMin();
    const HorizontalAlign horizontal = HorizontalOf(alignment);
    if (horizontal == HorizontalAlign::Center) x += std::floor((size.x - w) / 2);
    if (horizontal == HorizontalAlign::Right) x += size.x - w;
    float y = local.yMax() - h;
    if (VerticalOf(alignment) == 1) y = local.yMin() + std::floor((size.y - h) / 2);
    if (VerticalOf(alignment) == 2) y = local.yMin();
    const RectTransform::Placement& at = context.placement;
    // x and y are measured from the pivot, so they are scaled before the pivot point is added:
    // with the pivot at 100, x at -80 and a scale of 0.5, the left edge lands at 60.
    const Rect canvas(at.pivotPoint.x + x * at.scale.x, at.pivotPoint.y + y * at.scale.y, w * at.scale.x,
                      h * at.scale.y);
    // The ink is in the texture; only the opacity (fades, canvas groups) is left to the renderer.
    renderer.DrawTexture(*cached_, Rect(0, 0, w, h), context.fit.ToScreen(canvas), Color(1, 1, 1, tint.a));
}

}  // namespace engine
