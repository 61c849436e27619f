#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// Rectangle fills straight into a 32-bit ARGB surface, for the offscreen renderer. SDL's own fill
// streams past the cache, which is slow when a frame paints the same pixels several times over;
// these loops keep to plain stores and give the same pixels as SDL's blended fill.
class SurfaceFill {
  public:
    // `area` is clipped to the surface by the caller. Fill sets the pixels to `argb` as they are.
    static void Fill(SDL_Surface& surface, const SDL_Rect& area, std::uint32_t argb);
    static void Blend(SDL_Surface& surface, const SDL_Rect& area, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b, std::uint8_t a);
};

}  // namespace engine
