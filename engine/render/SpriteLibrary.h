#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Sprites by name. No art ships with the game: a name resolves to <assets>/sprites/NAME.png when
// that file exists, else to the picture a painter draws in code (PicturePainters, painted once per
// size by PaintedPictures), else to a placeholder in a colour of its own with a short label, so
// that every screen stays readable.
class SpriteLibrary {
  public:
    static SpriteLibrary& Get();

    // The picture file's texture, or null when the name is drawn as a placeholder.
    const Texture* Find(std::string_view name);
    // The picture file's texture, or else the painted picture at about this size in pixels; null
    // when the name is drawn as a placeholder.
    const Texture* Picture(std::string_view name, Vector2 pixels);
    void Draw(Renderer& renderer, std::string_view name, const Rect& destination, Color tint,
              Flip flip = Flip::None, float rotationDegrees = 0.0f);

    // Stable across runs and machines, and different for different names; a name made by
    // PlaceholderName has the colour it was made with.
    static Color PlaceholderColor(std::string_view name);
    // The sprite name of a placeholder in exactly this colour with this label ("Ice/#4ad2e0ff/Snow"),
    // for a screen that wants a colour rather than whatever a name hashes to. A picture file of that
    // name still takes its place.
    static std::string PlaceholderName(std::string_view folder, Color colour, std::string_view label);
    static std::string PlaceholderLabel(std::string_view name);
    // The colour that PlaceholderName wrote into a name, if it carries one.
    static std::optional<Color> ChosenColour(std::string_view name);

    // The assets folder's "sprites" folder (Resources::AssetDir decides where that is).
    static std::filesystem::path Directory();

    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  private:
    // A label picture is made for one box size (in whole pixels) and one ink.
    using LabelKey = std::tuple<int, int, bool>;
    // What drawing a placeholder needs, worked out once a name.
    struct Placeholder {
        Color colour;
        std::string label;
        // Label pictures fitted to their box, in their ink (true: dark); null where none fits.
        std::map<LabelKey, std::unique_ptr<Texture>> labels;
    };

    SpriteLibrary();
    Placeholder& PlaceholderOf(std::string_view name);
    const Texture* Label(Placeholder& placeholder, Vector2 box, bool darkInk);

    std::filesystem::path cachedAssets_;
    std::filesystem::path cachedDirectory_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> files_;  // null: no file
    std::map<std::string, Placeholder, std::less<>> placeholders_;
    std::size_t labelCount_ = 0;
    std::unique_ptr<Texture> white_;
};

}  // namespace engine
