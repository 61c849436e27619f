#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiCall.h"

namespace engine {

class Graphic;

// Fires its click handlers when the pointer is pressed and released over it while it is
// interactable (its own flag and every canvas group above it). Its target graphic (by default
// the graphic on its object) shows the pressed and disabled tints, and pictures when it swaps them.
class Button : public Component, public PointerPressHandler {
  public:
    bool interactable = true;
    Color normalColor = Color::white();
    Color pressedColor = Color::From255(200, 200, 200);
    Color disabledColor = Color::From255(200, 200, 200, 128);
    // A sprite swap: where these are set and the target graphic is an Image, each state shows its
    // own picture (the tints still apply over it). An empty name keeps the normal picture.
    std::string normalSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    // Shows the disabled look while still answering a press: a control that explains why it
    // cannot act (a price the player cannot pay) rather than ignoring the tap.
    bool looksUnavailable = false;

    void AddListener(std::function<void()> handler);
    // Skipped once the owner is destroyed.
    void AddListener(const Object& owner, std::function<void()> handler);
    void AddListener(Component* target, std::string method, MessageArg argument = {});
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }

    Graphic* targetGraphic() const;
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    // Runs the handlers as a click does, if interactable.
    void Press();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void ApplyTint();
    void ApplySprite(bool unavailable);

    std::vector<UiCall> handlers_;
    Ref<Graphic> target_;
    // The graphic on its own object, found once: components are only ever added after it.
    mutable Ref<Graphic> own_;
    bool pressed_ = false;
};

}  // namespace engine
