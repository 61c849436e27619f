#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Plays a controller on its object: states switch when their transitions' parameter conditions
// hold (checked once a frame, after Update and the frame's routines), sprite frames go to the
// object's SpriteRenderer or Image, transform keys to its local transform, and events call bound
// methods by name. Time is scaled: a paused game holds every pose.
class Animator : public Component {
  public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);

    // Jumps to a state; a normalised time past 1 wraps for a looping state. Only layer 0 exists.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    // Seconds into the current state, and the same as a fraction of its length (runs past 1).
    float stateTime() const { return time_; }
    float normalizedTime() const;

    float speed = 1.0f;
    // Kept for the scenes that set it; every animator animates, on screen or not.
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use: one frame of the state machine.
    void Advance(float seconds);

  private:
    struct Value {
        AnimatorParameterType type;
        int value;
    };

    Value* FindValue(std::string_view name, AnimatorParameterType type, std::string_view action);
    const Value* FindValue(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransitions();
    void Enter(int stateIndex, float seconds);
    void FireEvents(float from, float to);
    void ApplyPose();
    const AnimatorState* state() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, Value, std::less<>> values_;
    int stateIndex_ = -1;
    float time_ = 0.0f;
    bool eventsPending_ = true;  // events at the very start of a state fire on its first frame
};

}  // namespace engine
