#include "engine/render/SurfaceFill.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

std::uint32_t* RowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// SDL's rounding for 8-bit products.
constexpr std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
    return a * b / 255u;
}

}  // namespace

void SurfaceFill::Fill(SDL_Surface& surface, const SDL_Rect& area, std::uint32_t argb) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::fill_n(RowOf(surface, y) + area.x, area.w, argb);
}

void SurfaceFill::Blend(SDL_Surface& surface, const SDL_Rect& area, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b, std::uint8_t a) {
    const std::uint32_t sr = Mul(r, a);
    const std::uint32_t sg = Mul(g, a);
    const std::uint32_t sb = Mul(b, a);
    const std::uint32_t inverse = 255u - a;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* row = RowOf(surface, y) + area.x;
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t da = Mul(inverse, p >> 24) + a;
            const std::uint32_t dr = Mul(inverse, (p >> 16) & 0xFFu) + sr;
            const std::uint32_t dg = Mul(inverse, (p >> 8) & 0xFFu) + sg;
            const std::uint32_t db = Mul(inverse, p & 0xFFu) + sb;
            row[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
}

}  // namespace engine
