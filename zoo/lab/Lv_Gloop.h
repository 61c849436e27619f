#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}
class Tween_Poyon;

// The opening screen's row of level stars: lit up to the level, and on a level-up bouncing one
// after another, half a second apart.
class Lv_Gloop : public engine::Component {
  public:
    static constexpr float kStepSeconds = 0.5f;

    // Set by the scene.
    std::vector<engine::Ref<engine::Image>> _lv_Image;
    std::vector<engine::Ref<Tween_Poyon>> _tween_Poyon;
    std::array<std::string, 2> _on_off;  // unlit, lit
    // Set by the code.
    int _cnt_max = 0;
    int _lv = 0;

    void Awake() override;
    void Syoki_Set(int lv, bool poyo);

  private:
    engine::Routine poyon_Move();
};
