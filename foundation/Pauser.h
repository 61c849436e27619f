#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

// Freezes a subtree of objects on demand: its behaviours stop and its bodies sleep, and a resume
// brings both back as they were. Every started Pauser answers the static Pause and Resume.
class Pauser : public engine::Component {
  public:
    static inline std::vector<engine::Ref<Pauser>> targets;

    // Filled while paused, empty otherwise.
    std::vector<engine::Ref<engine::Component>> pauseBehavs;
    std::vector<engine::Ref<engine::Rigidbody2D>> rg2dBodies;
    std::vector<engine::Vector2> rg2dBodyVels;
    std::vector<float> rg2dBodyAVels;

    void Start() override;
    // The removal from `targets` goes by this name, which the engine never calls; entries of
    // destroyed objects stay in the list and are passed over.
    void OnDestory();

    static void Pause();
    static void Resume();

    void OnPause();
    void OnResume();

  private:
    bool paused_ = false;
};
