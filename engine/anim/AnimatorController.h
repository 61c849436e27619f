#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MessageArg.h"

namespace engine {

enum class AnimatorParameterType { Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

// If and IfNot read a bool or a trigger; the others compare an integer with the threshold.
struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

// From one state (or, with an empty `from`, from any state other than the target) to another when
// all conditions hold and, with an exit time, once that fraction of the state has played.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    std::optional<float> exitTime{};  // normalised: 1 is the end of the state's first run
};

// A sprite shown from `time` seconds into the state until the next frame's time.
struct SpriteFrame {
    float time = 0.0f;
    std::string sprite{};
};

struct TransformKey {
    float time = 0.0f;
    Vector3 value{};
};

// Calls the bound method `function` on the animator's object when the state reaches `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string function{};
    MessageArg argument{};
};

// What one state plays: sprite frames, local position, scale and rotation keys (each track
// optional, interpolated linearly) and events, over `length` seconds, once or looping.
struct AnimatorState {
    std::string name{};
    float length = 1.0f;
    bool loop = true;
    float speed = 1.0f;
    std::vector<SpriteFrame> frames{};
    std::vector<TransformKey> positionKeys{};
    std::vector<TransformKey> scaleKeys{};
    std::vector<TransformKey> rotationKeys{};  // degrees in x
    std::vector<AnimationEvent> events{};
};

// The states, parameters and transitions of one kind of animated object; built once by a scene
// builder and shared by every animator that plays it. The first state added is the default.
class AnimatorController {
  public:
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(AnimatorTransition transition);

    // -1 when there is no such state.
    int FindStateIndex(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

  private:
    std::vector<AnimatorParameter> parameters_{};
    std::vector<AnimatorState> states_{};
    std::vector<AnimatorTransition> transitions_{};
};

}  // namespace engine
