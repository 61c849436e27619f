#pragma once

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/testing/AllComponents.h"
#include "engine/ui/Image.h"

namespace arttest {

// The picture names that a scene's images and animator frames hold, switched-off objects included.
inline void AddImageAndAnimatorPictures(std::set<std::string>& names) {
    for (const auto* image : engine::testing::AllComponentsOfType<engine::Image>())
        names.insert(image->sprite);
    for (const auto* animator : engine::testing::AllComponentsOfType<engine::Animator>())
        if (animator->controller())
            for (const engine::AnimatorState& state : animator->controller()->states())
                for (const auto& frame : state.frames)
                    names.insert(frame.sprite);
}

}  // namespace arttest
