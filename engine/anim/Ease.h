#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    OutBack
};

// Eased progress for t in 0..1 (clamped); every curve gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
