#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/TextScript.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The system faces, one a script, opened once per pixel size: DejaVu Sans for Latin, Droid Sans
// Fallback for Chinese, a Tlwg face for Thai, and Comfortaa Bold for rounded Latin titles and
// figures. A missing face is logged once and the others stand in.
class FontLibrary {
  public:
    static FontLibrary& Get();

    // The face for text of `script` at `pixelSize`; null only when no face at all could be opened.
    TTF_Font* Face(Script script, int pixelSize);
    // The face to draw `c` with: the script's own when it has the glyph, else the first that does.
    TTF_Font* FaceFor(Script script, char32_t c, int pixelSize);
    bool Available(Script script) const;
    // The rounded bold face (Comfortaa) for Latin titles and figures when it has `c`; else null,
    // and the plain face stands in.
    TTF_Font* Rounded(char32_t c, int pixelSize);

    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

  private:
    FontLibrary();
    TTF_Font* Open(Script script, int pixelSize);

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    TTF_Font* OpenSlot(int slot, Script script, int pixelSize);

    static constexpr int kRoundedSlot = 3;
    std::array<std::filesystem::path, 4> files_;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, FontCloser>> open_;
};

}  // namespace engine
