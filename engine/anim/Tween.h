#pragma once

#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"

namespace engine {

class GameObject;

// Which components of the target a tween drives; the others are left as they are.
enum class TweenAxes : unsigned { X = 1, Y = 2, Z = 4, XY = 3, All = 7 };

// Names one running tween; chain OnComplete onto the call that started it.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(int id) : id_(id) {}
    int id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Called once, when the tween reaches its end (not when it is killed).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Not called if the owner is destroyed first.
    TweenHandle& OnComplete(const Object& owner, std::function<void()> callback);
    template <class C>
    TweenHandle& OnComplete(C* owner, void (C::*method)()) {
        return OnComplete(OwnedBy(owner, method));
    }

  private:
    int id_ = 0;
};

// Move and scale tweens of an object's local transform, in scaled time (they stand still at time
// scale 0). They advance from the frame after they start, run side by side, and die silently
// with their object.
class Tween {
  public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    static TweenHandle MoveLocal(GameObject* target, Vector3 to, float seconds, Ease ease = kDefaultEase,
                                 TweenAxes axes = TweenAxes::All);
    static TweenHandle ScaleLocal(GameObject* target, Vector3 to, float seconds, Ease ease = kDefaultEase,
                                  TweenAxes axes = TweenAxes::All);

    // Stops without calling the completion.
    static void Kill(TweenHandle handle);
    static void Kill(GameObject* target);
    static bool IsRunning(TweenHandle handle);
    static int runningCount();

    // Engine use: advance every tween by this frame's scaled delta (the frame's tween phase).
    static void StepAll();
    static void Clear();
};

}  // namespace engine
