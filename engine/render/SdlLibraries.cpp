/*
 * Starts SDL_image and SDL_ttf on first demand and keeps each outcome in a function-local static,
 * so a failed start is not retried.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlLibraries::EnsureImage() {
    static const bool ready = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats it has ready, so getting only one of the two counts as
        // failure.
        if ((IMG_Init(wanted) & wanted) != wanted) {
            Log::Error(fmt::format("SDL_image could not start: {}", IMG_GetError()));
            return false;
        }
        return true;
    }();
    return ready;
}

bool SdlLibraries::EnsureFonts() {
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            Log::Error(fmt::format("SDL_ttf could not start: {}", TTF_GetError()));
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace engine
