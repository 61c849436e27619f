/*
 * Looks up a fixed set of system font files once, then opens them on demand and caches each by
 * slot and pixel size. Face and FaceFor add the fallback between scripts on top of OpenSlot, which
 * does the opening. Rounded uses a slot of its own outside that fallback.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

constexpr std::array<Script, 3> kFaces = {Script::Latin, Script::Han, Script::Thai};

// Gives the index into files_ and the first half of the cache key. Neutral text has no face of its
// own and shares slot 0 with Latin; slot 3 is the rounded face and no script leads to it.
int Slot(Script script) {
    switch (script) {
        case Script::Han:
            return 1;
        case Script::Thai:
            return 2;
        case Script::Latin:
        case Script::Neutral:
            break;
    }
    return 0;
}

// The first candidate that exists wins; an empty path means that none does, and the rest of the
// class reads it so.
std::filesystem::path FirstExisting(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace

void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

// Only looks for files and opens none, so SDL_ttf need not be running yet.
FontLibrary::FontLibrary() {
    files_[0] = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    files_[1] = FirstExisting({"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                               "/usr/share/fonts/truetype/droid/DroidSansFallback.ttf"});
    files_[2] =
        FirstExisting({"/usr/share/fonts/truetype/tlwg/Loma.ttf", "/usr/share/fonts/truetype/tlwg/Garuda.ttf",
                       "/usr/share/fonts/opentype/tlwg/Loma.otf"});
    files_[kRoundedSlot] = FirstExisting({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"});
    // Must stay in the same order as files_, since the loop below uses one index for both.
    static constexpr std::array<const char*, 4> kNames = {"DejaVu Sans", "Droid Sans Fallback", "a Tlwg face",
                                                          "Comfortaa"};
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i].empty())
            Log::Warning(fmt::format("Fonts: {} is not installed; text of its script falls back", kNames[i]));
    }
}

FontLibrary::~FontLibrary() = default;

// Can turn from true to false during a run, because OpenSlot clears the path of a file that fails
// to open.
bool FontLibrary::Available(Script script) const {
    return !files_[Slot(script)].empty();
}

TTF_Font* FontLibrary::Open(Script script, int pixelSize) {
    return OpenSlot(Slot(script), script, pixelSize);
}

TTF_Font* FontLibrary::Rounded(char32_t c, int pixelSize) {
    // Clamped here as well because this call goes to OpenSlot without passing through Face: 0
    // becomes 1 and 600 becomes 512.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    TTF_Font* face = OpenSlot(kRoundedSlot, Script::Latin, pixelSize);
    return face && TTF_GlyphIsProvided32(face, c) ? face : nullptr;
}

// The cache owns the font and drops no entry before the library itself is destroyed, so callers
// must not close the pointer they get.
TTF_Font* FontLibrary::OpenSlot(int slot, Script script, int pixelSize) {
    const auto at = static_cast<std::size_t>(slot);
    if (files_[at].empty() || !SdlLibraries::EnsureFonts()) return nullptr;
    const auto key = std::make_pair(slot, pixelSize);
    if (auto found = open_.find(key); found != open_.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFont(files_[at].c_str(), pixelSize);
    if (!font) {
        Log::Error(fmt::format("Fonts: could not open {}: {}", files_[at].string(), TTF_GetError()));
        // Forgetting the path turns the slot off for every size, so a bad file is tried and logged
        // once and not on each call.
        files_[at].clear();
        return nullptr;
    }
    // All settings are made before the font enters the cache, since a later hit returns it as it
    // is.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, TextScript::Tag(script));
    open_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

TTF_Font* FontLibrary::Face(Script script, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    if (TTF_Font* own = Open(script, pixelSize)) return own;
    for (Script other : kFaces) {
        if (TTF_Font* stand_in = Open(other, pixelSize)) return stand_in;
    }
    return nullptr;
}

TTF_Font* FontLibrary::FaceFor(Script script, char32_t c, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    TTF_Font* own = Face(script, pixelSize);
    if (!own || TTF_GlyphIsProvided32(own, c)) return own;
    for (Script other : kFaces) {
        TTF_Font* candidate = Open(other, pixelSize);
        if (candidate && TTF_GlyphIsProvided32(candidate, c)) return candidate;
    }
    // No face has the glyph, so the caller still gets a usable font, not null.
    return own;
}

}  // namespace engine
