// A contact sheet of pictures drawn in code, for looking at them side by side:
//   mirelund_picturesheet [--bare] OUT.png SIZE NAME...      (a name "WxH:NAME" is drawn at that size)
// Each picture stands on a light and a dark ground, with its name under it (with --bare, only its
// number in the list: for showing pictures to someone who must say what they are).
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "art/Pictures.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace {

// Lays out named pictures in a grid of equal cells and saves the grid as one image. Parse turns
// each argument into an Entry, and main takes the cell size from the widest and the tallest entry
// before it draws the two grounds, the picture on each and the caption. Pictures are registered
// before the drawing looks them up by name, and the frame is captured only after it has ended.
struct Entry {
    std::string name;
    float width;
    float height;
};

// "64x32:NAME" gives width 64, height 32 and the name NAME. An argument with no x before a colon
// is a name as a whole and gets the square default size, so a plain name may contain an x.
Entry Parse(std::string_view argument, float size) {
    const std::size_t colon = argument.find(':');
    const std::size_t x = argument.find('x');
    if (colon != std::string_view::npos && x != std::string_view::npos && x < colon) {
        // from_chars leaves its target untouched when it finds no number, so these zeros make a
        // malformed size fail the test below and fall back to the default.
        float w = 0, h = 0;
        std::from_chars(argument.data(), argument.data() + x, w);
        std::from_chars(argument.data() + x + 1, argument.data() + colon, h);
        if (w > 0 && h > 0) return {std::string(argument.substr(colon + 1)), w, h};
    }
    return {std::string(argument), size, size};
}

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::string_view(argv[1]) == "--bare";
    if (bare) {
        // Shifting past the flag puts OUT.png at argv[1] and SIZE at argv[2] in both forms of the
        // call.
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--bare] OUT.png SIZE NAME...\n", argv[0]);
        return 2;
    }
    const float size = std::stof(argv[2]);
    std::vector<Entry> entries;
    for (int i = 3; i < argc; ++i)
        entries.push_back(Parse(argv[i], size));
    art::RegisterPictures();

    constexpr float kGap = 12.0f;
    constexpr float kLabel = 30.0f;
    float cellW = 0, cellH = 0;
    for (const Entry& e : entries) {
        // Two pictures side by side with a gap before, between and after them: a width of 100
        // needs 100 * 2 + 12 * 3 = 236.
        cellW = std::max(cellW, e.width * 2 + kGap * 3);
        cellH = std::max(cellH, e.height + kLabel + kGap * 2);
    }
    // Cells of 236 give 1800 / 236 = 7.6, so 7 columns. A cell wider than 1800 would give 0, which
    // max raises to 1 to keep the divisions by columns valid.
    const int columns = std::max(1, static_cast<int>(1800.0f / cellW));
    // Rounds up so that a partly filled last row is counted: 10 entries in 7 columns give (10 + 6)
    // / 7 = 2.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    // With fewer entries than columns the sheet shrinks to fit: 3 cells of 236 make it 708 wide.
    const int width = static_cast<int>(
        cellW * static_cast<float>(std::min<int>(columns, static_cast<int>(entries.size()))));
    const int height = static_cast<int>(cellH * static_cast<float>(rows));
    auto renderer = engine::SdlRenderer::Offscreen(width, height);
    renderer->BeginFrame(engine::Color(0.5f, 0.5f, 0.55f, 1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const float left = cellW * static_cast<float>(i % static_cast<std::size_t>(columns));
        // y grows upwards here, so row 0 starts at the full height and each later row one cell
        // lower.
        const float top =
            static_cast<float>(height) - cellH * static_cast<float>(i / static_cast<std::size_t>(columns));
        const float y = top - kGap - e.height;
        renderer->FillRect(engine::Rect(left + kGap, y, e.width, e.height),
                           engine::Color(0.93f, 0.96f, 1.0f, 1));
        renderer->FillRect(engine::Rect(left + kGap * 2 + e.width, y, e.width, e.height),
                           engine::Color(0.12f, 0.16f, 0.27f, 1));
        // Side 1 moves right by one width and one gap, which lands it on the dark ground.
        for (int side = 0; side < 2; ++side)
            engine::SpriteLibrary::Get().Draw(
                *renderer, e.name,
                engine::Rect(left + kGap + static_cast<float>(side) * (kGap + e.width), y, e.width, e.height),
                engine::Color::white());
        const std::string caption = bare ? "#" + std::to_string(i + 1) : e.name;
        const auto label = engine::TextLayout::Build(caption, {.fontSize = 14, .wrapWidth = cellW - kGap})
                               .Rasterize(engine::HorizontalAlign::Left, engine::Color::white());
        if (label)
            renderer->DrawTexture(
                *label,
                engine::Rect(left + kGap, y - kLabel + 4, static_cast<float>(label->width()),
                             static_cast<float>(label->height())),
                engine::Color::white());
    }
    renderer->EndFrame();
    return renderer->Capture()->Save(argv[1]) ? 0 : 1;
}
