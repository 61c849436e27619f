#include "engine/render/SurfaceFill.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the blend below reads ARGB8888 bytes in little-endian order");

std::uint8_t* RowOf(SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

// SDL's a * b / 255, truncated, for 8-bit a and b; written without a division so that the loop
// below runs on many bytes at once.
constexpr std::uint16_t Mul(std::uint16_t a, std::uint16_t b) {
    const auto x = static_cast<std::uint16_t>(a * b);
    return static_cast<std::uint16_t>((x + 1 + (x >> 8)) >> 8);
}

}  // namespace

void SurfaceFill::Fill(SDL_Surface& surface, const SDL_Rect& area, std::uint32_t argb) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(RowOf(surface, y)) + area.x, area.w, argb);
}

void SurfaceFill::Blend(SDL_Surface& surface, const SDL_Rect& area, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b, std::uint8_t a) {
    // ARGB8888 lies in memory as B, G, R, A on little-endian machines; SDL premultiplies the colour.
    const std::array<std::uint16_t, 4> source{Mul(b, a), Mul(g, a), Mul(r, a), a};
    const auto inverse = static_cast<std::uint16_t>(255 - a);
    const auto bytes = static_cast<std::size_t>(area.w) * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint8_t* row = RowOf(surface, y) + static_cast<std::ptrdiff_t>(area.x) * 4;
        for (std::size_t i = 0; i < bytes; i += 4) {
            for (std::size_t c = 0; c < 4; ++c)
                row[i + c] = static_cast<std::uint8_t>(Mul(inverse, row[i + c]) + source[c]);
        }
    }
}

}  // namespace engine
