#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextScript.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

enum class HorizontalAlign { Left, Center, Right };

// Where a wrapped line may end. Anywhere: between words first, and inside a word (between Thai
// clusters, between letters, inside brackets) only when a word is wider than the line. BetweenWords:
// at spaces, after punctuation, between Chinese characters and between Thai words, never inside a
// word or a bracketed part such as "(rare)"; a word wider than the line runs past it. BetweenPhrases:
// only at spaces and after punctuation, so that a Thai compound or a Chinese name stays whole.
enum class LineBreaks { Anywhere, BetweenWords, BetweenPhrases };

// The face of Latin letters and figures: the plain one, or a rounded bold one for titles and
// numbers (Chinese and Thai keep their own faces either way).
enum class FontStyle { Plain, Rounded };

struct TextSettings {
    int fontSize = 14;  // pixels of the em, as the scenes give it
    float lineSpacing = 1.0f;
    float wrapWidth = 0.0f;  // 0 or less: lines break only at '\n'
    LineBreaks breaks = LineBreaks::Anywhere;
    FontStyle style = FontStyle::Plain;
};

// UTF-8 text cut into lines and into runs of one face each, measured with the shaper that will
// draw it, so measured and drawn widths agree. Lines wrap at spaces, between Chinese characters
// and between Thai words (written without spaces), never inside brackets; over-long words break
// between whole clusters, never between a consonant and its marks.
// A ring of `colour` around every glyph, `width` pixels wide (none at 0): figures that must read
// on any ground. The rasterized text grows by the width on every side.
struct TextOutline {
    int width = 0;
    Color colour = Color::black();
    bool operator==(const TextOutline&) const = default;
};

class TextLayout {
  public:
    struct Piece {
        TTF_Font* font = nullptr;
        Script script = Script::Latin;
        std::string text;
        float x = 0.0f;
        float width = 0.0f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
        int paragraph = 0;            // which '\n'-separated paragraph of the text the line belongs to
        bool endsInsideWord = false;  // wrapped inside a word or a bracketed part
    };

    static TextLayout Build(std::string_view text, const TextSettings& settings);

    const std::vector<Line>& lines() const { return lines_; }
    float width() const { return width_; }
    // A line ends inside a word or a bracketed part.
    bool breaksAWord() const;
    float height() const { return lineHeight_ * static_cast<float>(lines_.size()); }
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }

    // Drops the lines that do not fit whole into `height` (the first line always stays).
    void KeepLinesWithin(float height);

    // Glyphs in `ink` on a clear background; null for an empty layout. Drawing it untinted (or with
    // only an alpha) keeps the software renderer on its fast path. Paragraph n is drawn in
    // paragraphInks[n] where the list has one.
    std::unique_ptr<Texture> Rasterize(HorizontalAlign align, Color ink = Color::white(),
                                       const std::vector<Color>& paragraphInks = {},
                                       const TextOutline& outline = {}) const;

  private:
    std::vector<Line> lines_;
    float width_ = 0.0f;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
};

}  // namespace engine
