/*
 * Turns a string into measured, wrapped lines and draws them into a texture. Build decodes the
 * text, groups code points into atoms, gives each atom but the newlines a face and a width, wraps
 * each paragraph greedily, and merges neighbouring atoms of one face and script into pieces.
 * KeepLinesWithin may then drop lines, and Rasterize draws what is left. The faces come from
 * FontLibrary and are shared, so the script tag is set again before measuring or drawing, and an
 * outline is taken off after use. Atoms refer to the cleaned text by byte offset, so that string
 * has to stay unchanged throughout Build.
 */
#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/WordBreaks.h"

namespace engine {

namespace {

// The smallest unit that wrapping moves: one code point plus the ones that join it. A line can end
// only between atoms, so a joined group is never split.
struct Atom {
    std::size_t begin = 0;
    std::size_t end = 0;
    // The code point that picks the face and decides the bracket and punctuation rules; not the
    // leading one when that joins the next.
    char32_t first = 0;
    Script script = Script::Neutral;
    TTF_Font* font = nullptr;
    bool space = false;
    bool newline = false;
    bool insideBrackets = false;  // a line must not end after it: the bracket it opened is still open
    // Measured alone, so a sum of these only estimates a line's width; RunWidth gives the real
    // one.
    float width = 0.0f;
};

// Where a line may end after an atom, from worst to best; Word and Phrase are equally good, the
// line-break rule decides which of them it allows.
enum class BreakKind { None, Emergency, Cluster, Word, Phrase };

// The comparisons rest on the order of BreakKind: BetweenWords refuses Cluster and Emergency
// because they stand below Word. A new kind has to be inserted at its proper rank.
bool Allowed(BreakKind kind, LineBreaks rule) {
    switch (rule) {
        case LineBreaks::BetweenPhrases:
            return kind == BreakKind::Phrase;
        case LineBreaks::BetweenWords:
            return kind >= BreakKind::Word;
        default:
            return kind != BreakKind::None;
    }
}

// Folds Phrase (4) into Word (3), so that a later word break can win over an earlier phrase break
// and the line is filled further.
int Rank(BreakKind kind) {
    return kind == BreakKind::Phrase ? static_cast<int>(BreakKind::Word) : static_cast<int>(kind);
}

// Width in whole pixels. A missing face, empty text or a failed measurement counts as 0, so the
// layout carries on without that text's width.
float Measure(TTF_Font* font, Script script, const std::string& text) {
    if (!font || text.empty()) return 0.0f;
    // The tag stays on the shared face after the call, so it cannot be assumed to be still set
    // from an earlier measurement.
    TTF_SetFontScriptName(font, TextScript::Tag(script));
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

std::vector<Atom> MakeAtoms(const std::vector<CodePoint>& points) {
    std::vector<Atom> atoms;
    std::size_t i = 0;
    while (i < points.size()) {
        const char32_t c = points[i].value;
        std::size_t j = i + 1;
        // A newline is never pulled into a group, from either side: it has to remain an atom of
        // its own for Build to split paragraphs on it.
        if (c != '\n' && TextScript::JoinsNext(c) && j < points.size() && points[j].value != '\n') ++j;
        while (c != '\n' && j < points.size() && TextScript::JoinsPrevious(points[j].value))
            ++j;
        Atom atom;
        atom.begin = points[i].begin;
        atom.end = points[j - 1].end;
        // With j > i + 1 the next point belongs to this atom, so reading it is in range. The
        // script below still comes from the leading point.
        atom.first = TextScript::JoinsNext(c) && j > i + 1 ? points[i + 1].value : c;
        atom.newline = c == '\n';
        atom.space = TextScript::IsSpace(c);
        atom.script = TextScript::Of(c);
        // A carriage return leaves no atom, so "\r\n" ends a paragraph once.
        if (c != '\r') atoms.push_back(atom);
        i = j;
    }
    return atoms;
}

// Spaces, digits and punctuation are written in the face of the words around them.
void ResolveNeutrals(std::vector<Atom>& atoms) {
    // Neutral atoms before the first scripted one take that one's script; later ones take the
    // script before them. In "12 ab" the digits and the space become Latin.
    Script current = Script::Neutral;
    for (const Atom& atom : atoms) {
        if (atom.script != Script::Neutral) {
            current = atom.script;
            break;
        }
    }
    if (current == Script::Neutral) current = Script::Latin;
    for (Atom& atom : atoms) {
        if (atom.script == Script::Neutral) {
            atom.script = current;
        } else {
            current = atom.script;
        }
    }
}

// "独角兽（稀有）", "Kangaroo (rare)": what stands between brackets stays on one line.
void MarkBrackets(std::vector<Atom>& atoms) {
    // The opening bracket is marked and its matching closing one is not, so a line may end after
    // the closing bracket. An unclosed bracket counts until the next newline, and a stray closing
    // one leaves the depth at 0.
    int depth = 0;
    for (Atom& atom : atoms) {
        if (atom.newline) depth = 0;
        if (TextScript::IsOpeningBracket(atom.first)) ++depth;
        if (TextScript::IsClosingBracket(atom.first) && depth > 0) --depth;
        atom.insideBrackets = depth > 0;
    }
}

// Byte offsets where a Thai word ends, sorted; empty for text without Thai.
using ThaiWords = std::vector<std::size_t>;

ThaiWords FindThaiWords(const std::vector<Atom>& atoms, const std::string& text) {
    for (const Atom& atom : atoms) {
        // The search runs over the whole cleaned text, so its offsets can be compared with
        // Atom::end.
        if (atom.script == Script::Thai && !atom.space) return WordBreaks::Thai(text);
    }
    return {};
}

BreakKind BreakAfter(const std::vector<Atom>& atoms, const ThaiWords& thaiWords, std::size_t i) {
    if (i + 1 >= atoms.size()) return BreakKind::None;
    const Atom& here = atoms[i];
    const Atom& next = atoms[i + 1];
    // In "a  b" the break is offered only after the second space, so a wrapped line does not begin
    // with a space.
    if (next.space || TextScript::IsClosingPunctuation(next.first)) return BreakKind::None;
    // Only a last resort: the default rule may still split a bracket too long for a line, while
    // the two stricter rules let it overflow.
    if (here.insideBrackets) return BreakKind::Emergency;
    if (here.space || TextScript::EndsPhrase(here.first)) return BreakKind::Phrase;
    if (TextScript::Of(here.first) == Script::Han || TextScript::Of(next.first) == Script::Han)
        return BreakKind::Word;
    if (here.script == Script::Thai && next.script == Script::Thai) {
        return std::binary_search(thaiWords.begin(), thaiWords.end(), here.end) ? BreakKind::Word
                                                                                : BreakKind::Cluster;
    }
    return BreakKind::Emergency;
}

// The drawn width of atoms [first, last): runs of one face are shaped as a whole, as they will be
// drawn, so kerning and rounding are those of the final line.
float RunWidth(const std::vector<Atom>& atoms, const std::string& text, std::size_t first, std::size_t last) {
    float width = 0.0f;
    std::size_t k = first;
    while (k < last) {
        std::size_t end = k + 1;
        // The same grouping as the pieces in Build; if the two differed, a line could pass the
        // width check here and come out wider.
        while (end < last && atoms[end].font == atoms[k].font && atoms[end].script == atoms[k].script)
            ++end;
        width += Measure(atoms[k].font, atoms[k].script,
                         text.substr(atoms[k].begin, atoms[end - 1].end - atoms[k].begin));
        k = end;
    }
    return width;
}

struct LineEnd {
    std::size_t end = 0;  // the index after the line's last atom
    bool insideWord = false;
};

// Greedy wrapping of one paragraph [first, last).
std::vector<LineEnd> WrapParagraph(const std::vector<Atom>& atoms, const std::string& text,
                                   const ThaiWords& thaiWords, std::size_t first, std::size_t last,
                                   const TextSettings& settings) {
    // Returns at least one end, even for an empty paragraph, so a blank line in the text keeps its
    // row. A width of 0 or less turns wrapping off.
    const float wrapWidth = settings.wrapWidth;
    std::vector<LineEnd> ends;
    std::size_t lineStart = first;
    float running = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        running += atoms[i].width;
        // Spaces never start a new line, as Build trims them at the end of one. The first atom of
        // a line stays there however wide it is, so each line holds something.
        if (wrapWidth <= 0.0f || atoms[i].space || i == lineStart) continue;
        // The sum of single atoms is only an estimate; near the edge, measure the line as drawn.
        if (running <= wrapWidth * 0.9f || RunWidth(atoms, text, lineStart, i + 1) <= wrapWidth) continue;
        BreakKind best = BreakKind::None;
        std::size_t at = lineStart;
        for (std::size_t k = lineStart; k < i; ++k) {
            const BreakKind kind = BreakAfter(atoms, thaiWords, k);
            // With >= the latest of equally good breaks wins. A better kind wins even when it
            // stands earlier and leaves the line shorter.
            if (Allowed(kind, settings.breaks) && Rank(kind) >= Rank(best)) {
                best = kind;
                at = k;
            }
        }
        if (best == BreakKind::None) continue;  // one unbreakable unit: let it overflow
        ends.push_back({at + 1, best < BreakKind::Word});
        lineStart = at + 1;
        // Atom i and those after the break already belong to the new line, so their widths are
        // added up again.
        running = 0.0f;
        for (std::size_t k = lineStart; k <= i; ++k)
            running += atoms[k].width;
    }
    ends.push_back({last, false});
    return ends;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    FontLibrary& fonts = FontLibrary::Get();
    const int size = std::clamp(settings.fontSize, FontLibrary::kMinSize, FontLibrary::kMaxSize);

    std::string cleaned;
    const std::vector<CodePoint> points = TextScript::Decode(text, cleaned);
    std::vector<Atom> atoms = MakeAtoms(points);
    ResolveNeutrals(atoms);
    MarkBrackets(atoms);

    std::set<TTF_Font*> used;
    for (Atom& atom : atoms) {
        if (atom.newline) continue;
        atom.font = atom.space ? fonts.Face(atom.script, size) : fonts.FaceFor(atom.script, atom.first, size);
        if (settings.style == FontStyle::Rounded &&
            (atom.script == Script::Latin || atom.script == Script::Neutral))
            if (TTF_Font* rounded = fonts.Rounded(atom.first, size)) atom.font = rounded;
        atom.width = Measure(atom.font, atom.script, cleaned.substr(atom.begin, atom.end - atom.begin));
        if (atom.font) used.insert(atom.font);
    }
    if (used.empty()) {
        if (TTF_Font* base = fonts.Face(Script::Latin, size)) used.insert(base);
    }
    float descent = 0.0f;
    float skip = 0.0f;
    for (TTF_Font* font : used) {
        layout.ascent_ = std::max(layout.ascent_, static_cast<float>(TTF_FontAscent(font)));
        descent = std::min(descent, static_cast<float>(TTF_FontDescent(font)));
        skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(font)));
    }
    // SDL_ttf gives descent as a negative number: ascent 20, descent -6 and skip 25 make 26, or 39
    // at a line spacing of 1.5. One height serves every line, whatever faces it uses.
    layout.lineHeight_ = std::max(skip, layout.ascent_ - descent) * std::max(settings.lineSpacing, 0.0f);
    // Empty text has no lines but still a line height and ascent, taken from the Latin face.
    if (text.empty()) return layout;

    const ThaiWords thaiWords = settings.wrapWidth > 0.0f ? FindThaiWords(atoms, cleaned) : ThaiWords{};
    std::size_t paragraphStart = 0;
    int paragraph = 0;
    // Runs one step past the last atom to close the final paragraph. The newline atom belongs to
    // no line, so "\n" alone gives two empty lines.
    for (std::size_t i = 0; i <= atoms.size(); ++i) {
        if (i < atoms.size() && !atoms[i].newline) continue;
        std::size_t lineStart = paragraphStart;
        for (const LineEnd& wrapped : WrapParagraph(atoms, cleaned, thaiWords, paragraphStart, i, settings)) {
            const std::size_t lineEnd = wrapped.end;
            std::size_t contentEnd = lineEnd;
            while (contentEnd > lineStart && atoms[contentEnd - 1].space)
                --contentEnd;
            Line line;
            line.paragraph = paragraph;
            line.endsInsideWord = wrapped.insideWord;
            for (std::size_t k = lineStart; k < contentEnd; ++k) {
                const Atom& atom = atoms[k];
                const bool joins = !line.pieces.empty() && line.pieces.back().font == atom.font &&
                                   line.pieces.back().script == atom.script;
                if (!joins) line.pieces.push_back(Piece{atom.font, atom.script, {}, 0.0f, 0.0f});
                line.pieces.back().text.append(cleaned, atom.begin, atom.end - atom.begin);
            }
            for (Piece& piece : line.pieces) {
                piece.x = line.width;
                // Measured afresh as a whole, since the atoms' own widths need not add up to that
                // of the joined text.
                piece.width = Measure(piece.font, piece.script, piece.text);
                line.width += piece.width;
            }
            layout.width_ = std::max(layout.width_, line.width);
            layout.lines_.push_back(std::move(line));
            lineStart = lineEnd;
        }
        paragraphStart = i + 1;
        ++paragraph;
    }
    return layout;
}

// Looks only at lines still kept: a word split at the end of a line that KeepLinesWithin removed
// no longer counts.
bool TextLayout::breaksAWord() const {
    return std::ranges::any_of(lines_, [](const Line& line) { return line.endsInsideWord; });
}

void TextLayout::KeepLinesWithin(float height) {
    if (lineHeight_ <= 0.0f) return;
    // The small addition absorbs float error: 59.99 over a line height of 20 still holds 3 lines,
    // while 50 holds 2. At least one line stays, even if it is too tall.
    const auto fitting = static_cast<std::size_t>(std::max(1.0f, std::floor(height / lineHeight_ + 0.001f)));
    if (lines_.size() <= fitting) return;
    lines_.resize(fitting);
    width_ = 0.0f;
    for (const Line& line : lines_)
        width_ = std::max(width_, line.width);
}

std::unique_ptr<Texture> TextLayout::Rasterize(HorizontalAlign align, Color ink,
                                               const std::vector<Color>& paragraphInks,
                                               const TextOutline& outline) const {
    const int ring = std::max(outline.width, 0);
    const int w = static_cast<int>(std::ceil(width_)) + 2 * ring;
    const int h = static_cast<int>(std::ceil(height())) + 2 * ring;
    // Nothing to draw, as with empty text or only spaces, gives null, so callers have to check the
    // result.
    if (w <= 2 * ring || h <= 2 * ring) return nullptr;
    // The clear background has the colour of the outermost ink, so that soft edges blend into no fringe.
    const Color edge = ring > 0 ? outline.colour : ink;
    auto texture = std::make_unique<Texture>(w, h, Color(edge.r, edge.g, edge.b, 0));
    if (texture->empty()) return nullptr;
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    // The ink's alpha is left out: glyphs are drawn at full opacity, and fading is left to the
    // tint when the texture is drawn.
    const auto colourOf = [&](const Color& c) { return SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255}; };
    const SDL_Color colour = colourOf(ink);
    const SDL_Color ringColour = colourOf(outline.colour);
    const auto blit = [&](TTF_Font* font, const std::string& text, SDL_Color in, int x, int y) {
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), in));
        if (!glyphs) return;
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, texture->surface(), &at);
    };
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const Line& line = lines_[row];
        const auto paragraph = static_cast<std::size_t>(line.paragraph);
        const SDL_Color lineColour =
            paragraph < paragraphInks.size() ? colourOf(paragraphInks[paragraph]) : colour;
        float offset = 0.0f;
        // Rounded down so that the line starts on a whole pixel: 101 wide with a line of 50 gives
        // 25, not 25.5.
        if (align == HorizontalAlign::Center) offset = std::floor((width_ - line.width) / 2);
        if (align == HorizontalAlign::Right) offset = width_ - line.width;
        for (const Piece& piece : line.pieces) {
            if (!piece.font || piece.text.empty()) continue;
            TTF_SetFontScriptName(piece.font, TextScript::Tag(piece.script));
            const int x = static_cast<int>(offset + piece.x);
            // Puts faces of different ascent on one baseline: with a layout ascent of 24, a face
            // of ascent 20 starts 4 pixels lower.
            const int y = static_cast<int>(static_cast<float>(row) * lineHeight_ + ascent_ -
                                           static_cast<float>(TTF_FontAscent(piece.font)));
            if (ring > 0) {
                // The faces are shared: the outline is set for this one render only.
                TTF_SetFontOutline(piece.font, ring);
                blit(piece.font, piece.text, ringColour, x, y);
                TTF_SetFontOutline(piece.font, 0);
            }
            // The outlined glyphs are larger by the ring on each side, so the plain ones are
            // shifted by it to sit in their middle. They come second, to lie on top.
            blit(piece.font, piece.text, lineColour, x + ring, y + ring);
        }
    }
    texture->Touch();
    return texture;
}

}  // namespace engine
