#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// What keeps a laboratory researcher moving: each state sets the figure's "Ugoki" and, after its
// delay, calls the next state by name; two times in three the first successor, else the second.
class Kenkyu_Base : public engine::Component {
  public:
    static constexpr std::string_view kParameter = "Ugoki";

    // Set by the scene: the figure's animators.
    std::vector<engine::Ref<engine::Animator>> _animator;

    struct State {
        const char* name;
        int ugoki;
        float delay;
        const char* next;  // on a draw of 1 or 2
        const char* stay;  // on a draw of 0
    };

  protected:
    // `animators`: how many of the figure's animators the states drive.
    Kenkyu_Base(std::span<const State> states, float firstDelay, std::size_t animators);
    void Start() override;
    void Enter(int state);

  private:
    std::span<const State> states_;
    float firstDelay_;
    std::size_t animators_;
};
