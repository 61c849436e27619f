/*
 * Keeps a list of calls to run on a click and repaints the target graphic to match the button's
 * state. Pointer down and up only set a flag and repaint; the click goes through Press, which
 * checks for itself that the button is interactable. LateUpdate repaints too, so a change to the
 * public fields or to a canvas group above shows without any notification.
 */
#include "engine/ui/Button.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::AddListener(std::function<void()> handler) {
    handlers_.emplace_back(std::move(handler));
}

void Button::AddListener(const Object& owner, std::function<void()> handler) {
    handlers_.emplace_back(OwnedBy(owner, std::move(handler)));
}

void Button::AddListener(Component* target, std::string method, MessageArg argument) {
    if (target) target->ExpectMethod(method, fmt::format("Button '{}'", name()));
    handlers_.emplace_back(target, std::move(method), std::move(argument));
}

Graphic* Button::targetGraphic() const {
    if (Graphic* chosen = target_.get()) return chosen;
    // While own_ yields null the lookup runs again, so a graphic added after the button is still
    // found.
    if (Graphic* own = own_.get()) return own;
    own_ = GetComponent<Graphic>();
    return own_.get();
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

void Button::Press() {
    if (!IsInteractable()) return;
    // A handler may destroy this button or change its handlers: run a copy.
    const std::vector<UiCall> handlers = handlers_;
    for (const UiCall& handler : handlers)
        handler();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::LateUpdate() {
    ApplyTint();
}

void Button::OnDisable() {
    // EventSystem sends nothing to a disabled component, so a release would not arrive; the press
    // ends here instead.
    pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    const bool unavailable = !IsInteractable() || looksUnavailable;
    if (unavailable) {
        graphic->stateTint = disabledColor;
    } else {
        graphic->stateTint = pressed_ ? pressedColor : normalColor;
    }
    ApplySprite(unavailable);
}

void Button::ApplySprite(bool unavailable) {
    // The normal picture is the one to return to, so without it no swapping happens even if the
    // other two are set.
    if (normalSprite.empty()) return;
    auto* image = dynamic_cast<Image*>(targetGraphic());
    if (!image) return;
    // A picture that the game put in place of these (a switch showing its choice) is its own.
    if (image->sprite != normalSprite && image->sprite != pressedSprite && image->sprite != disabledSprite)
        return;
    const std::string* chosen = &normalSprite;
    // Unavailable wins over pressed: with only normal and pressed pictures set, a held but
    // unavailable button shows the normal one.
    if (unavailable) {
        if (!disabledSprite.empty()) chosen = &disabledSprite;
    } else if (pressed_ && !pressedSprite.empty()) {
        chosen = &pressedSprite;
    }
    if (image->sprite != *chosen) image->sprite = *chosen;
}

}  // namespace engine
