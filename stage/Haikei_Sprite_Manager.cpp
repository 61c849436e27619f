/*
 * Looks up a background picture by area and index, returning an empty string when either is out of
 * range.
 */
#include "stage/Haikei_Sprite_Manager.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Log.h"

std::string Haikei_Sprite_Manager::HaikeiSprite(int stg, int nam) const {
    const std::array<const Pictures*, 8> areas{&Stage_0, &Stage_1, &Stage_2, &Stage_3,
                                               &Stage_4, &Stage_5, &Stage_6, &Stage_7};
    // An unknown area returns silently; only a missing picture within a known area is logged.
    if (stg < 0 || stg >= static_cast<int>(areas.size())) return {};
    const Pictures& pictures = *areas[static_cast<std::size_t>(stg)];
    if (nam < 0 || nam >= static_cast<int>(pictures.size())) {
        engine::Log::Warning(fmt::format("Haikei_Sprite_Manager: area {} has no background {}", stg, nam));
        return {};
    }
    return pictures[static_cast<std::size_t>(nam)];
}
