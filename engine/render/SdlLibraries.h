#pragma once

namespace engine {

// SDL_image and SDL_ttf need their one-time set-up before the first decode or glyph; every user
// of them asks here first. Video is not needed: the offscreen renderer draws without a display.
class SdlLibraries {
  public:
    // False (and logged once) when a library refused to start; callers then draw nothing.
    static bool EnsureImage();
    static bool EnsureFonts();
};

}  // namespace engine
