#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The pictures the cells of one stage show by block kind, with their tints. The scene makes one set
// and every cell shares it: a cell only reads it, so a refill to another kind picks from the same set.
struct Ice_Pictures {
    using Pictures = std::vector<std::string>;

    std::string _ice_Ushiro0, _ice_Ushiro1, _ice_Ushiro2, _ice_Ushiro3, _ice_Ushiro4;
    std::string _ice_Syurui0, _ice_Syurui1, _ice_Syurui2, _ice_Syurui3, _ice_Syurui4, _ice_Syurui5,
        _ice_Syurui6, _ice_Syurui7, _ice_Syurui8;
    Pictures _ice_Hibi_2, _ice_Hibi_3, _ice_Hibi_4;
    Pictures _ice_Break_1, _ice_Break_2, _ice_Break_3, _ice_Break_4;
    // Tints by picture name, also of the animal and capsule pictures the cells show.
    std::map<std::string, engine::Color, std::less<>> _picture_tint;

    // White when a name has none.
    engine::Color Tint(std::string_view picture) const {
        const auto tint = _picture_tint.find(picture);
        return tint == _picture_tint.end() ? engine::Color::white() : tint->second;
    }
};
