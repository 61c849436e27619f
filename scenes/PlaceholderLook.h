#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace scenes {

// A placeholder picture in a wanted colour. No art ships, and a placeholder's colour comes from its
// name, so the name's folder is picked to land near the colour ("folder/variant/label"); the label
// stays the last part of the name.
struct Look {
    std::string picture;
    engine::Color tint;  // takes a world sprite the rest of the way (a tint can only darken)
};
Look PlaceholderLook(std::string_view folder, std::string_view label, engine::Color wanted);

// The same for a picture that is drawn untinted (a UI image whose picture changes): the variant
// whose own colour is nearest.
std::string PlaceholderNear(std::string_view folder, std::string_view label, engine::Color wanted);

}  // namespace scenes
