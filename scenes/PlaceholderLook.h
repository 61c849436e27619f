#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace scenes {

// A placeholder picture in a wanted colour, as the engine draws one of that colour and label
// ("folder/#rrggbbaa/label"); a picture file of the same name takes its place once art exists.
struct Look {
    std::string picture;
    engine::Color tint;  // white, with the wanted transparency
};
Look PlaceholderLook(std::string_view folder, std::string_view label, engine::Color wanted);

// The same for a picture that is drawn untinted (a UI image whose picture changes).
std::string PlaceholderNear(std::string_view folder, std::string_view label, engine::Color wanted);

}  // namespace scenes
