/*
 * Draws the same fills twice, once with SDL's software renderer and once with the engine's
 * offscreen renderer, and expects 1200 equal pixels. Both helpers use a 40 x 30 picture, the same
 * background and RGBA32 output, so the two lists can be compared directly. Areas are given with y
 * up: the SDL helper turns the fills over itself, but it takes its clip already turned.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Fill {
    Rect area;  // engine orientation: y up
    Color color;
};

// SDL's software renderer on a plain surface: what the offscreen renderer's own fills must match,
// pixel for pixel.
std::vector<std::uint32_t> DrawnBySdl(const std::vector<Fill>& fills, const SDL_Rect* clip) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(sdl, 10, 20, 30, 255);
    SDL_RenderClear(sdl);
    SDL_RenderSetClipRect(sdl, clip);
    for (const Fill& fill : fills) {
        // Adding 0.5 rounds to the nearest step: 0.05 gives 12.75 and becomes 13, where plain
        // truncation would give 12.
        const auto byte = [](float c) { return static_cast<std::uint8_t>(c * 255.0f + 0.5f); };
        // SDL counts rows from the top, so the box starts at its upper edge: the fill at y 1 with
        // height 22 ends at 23 and starts at row 7.
        const SDL_FRect box{fill.area.x, 30.0f - fill.area.yMax(), fill.area.width, fill.area.height};
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, byte(fill.color.r), byte(fill.color.g), byte(fill.color.b),
                               byte(fill.color.a));
        SDL_RenderFillRectF(sdl, &box);
    }
    std::vector<std::uint32_t> pixels(40 * 30);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 40 * 4);
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return pixels;
}

std::vector<std::uint32_t> DrawnByRenderer(const std::vector<Fill>& fills, const Rect* clip) {
    auto renderer = SdlRenderer::Offscreen(40, 30);
    renderer->BeginFrame(Color::From255(10, 20, 30));
    if (clip) renderer->PushClip(*clip);
    for (const Fill& fill : fills)
        renderer->FillRect(fill.area, fill.color);
    auto shot = renderer->Capture();
    std::vector<std::uint32_t> pixels(40 * 30);
    // Source and target have the same format; the call is there to drop padding at the row ends,
    // since the surface's pitch may be more than 160 bytes.
    SDL_ConvertPixels(40, 30, SDL_PIXELFORMAT_RGBA32, shot->surface()->pixels, shot->surface()->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.data(), 40 * 4);
    return pixels;
}

// Opaque and translucent fills, stacked, with fractional and off-surface edges, a sliver thinner
// than a pixel, and a clip.
TEST(OffscreenFillTest, OpaqueAndBlendedFillsGiveSdlsOwnPixels) {
    // The second fill runs over the left, right and upper edges. The last one looks opaque, but
    // 0.996 becomes alpha 254, so it still has to be blended.
    const std::vector<Fill> fills = {
        {Rect(2.6f, 3.2f, 20.7f, 10.5f), Color(0.9f, 0.2f, 0.1f, 1.0f)},
        {Rect(-5, 20, 60, 20), Color(0.1f, 0.8f, 0.3f, 1.0f)},
        {Rect(8, 1, 25, 22), Color(0.2f, 0.3f, 1.0f, 0.4f)},
        {Rect(12, 5, 10, 10), Color(1.0f, 1.0f, 1.0f, 0.05f)},
        {Rect(30.4f, 0, 0.3f, 30), Color(0, 0, 0, 1)},
        {Rect(15, 10, 20, 15), Color(0.5f, 0.5f, 0.0f, 0.996f)},
    };
    EXPECT_EQ(DrawnByRenderer(fills, nullptr), DrawnBySdl(fills, nullptr));

    const Rect clip(5, 4, 20, 15);  // y up: SDL rows 11 to 25
    // The upper edge of the clip is at 4 + 15 = 19, which is row 30 - 19 = 11 from the top.
    const SDL_Rect sdlClip{5, 11, 20, 15};
    EXPECT_EQ(DrawnByRenderer(fills, &clip), DrawnBySdl(fills, &sdlClip));
}

}  // namespace
}  // namespace engine
