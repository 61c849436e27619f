#include "scenes/PlaceholderLook.h"

#include "engine/render/SpriteLibrary.h"

namespace scenes {

using engine::Color;

Look PlaceholderLook(std::string_view folder, std::string_view label, Color wanted) {
    // The placeholder takes the colour itself; the tint only carries the wanted transparency.
    const Color opaque(wanted.r, wanted.g, wanted.b, 1.0f);
    return {engine::SpriteLibrary::PlaceholderName(folder, opaque, label), Color(1.0f, 1.0f, 1.0f, wanted.a)};
}

std::string PlaceholderNear(std::string_view folder, std::string_view label, Color wanted) {
    return engine::SpriteLibrary::PlaceholderName(folder, Color(wanted.r, wanted.g, wanted.b, 1.0f), label);
}

}  // namespace scenes
