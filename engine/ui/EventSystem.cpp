/*
 * Turns pointer events into calls on handler components, following one press at a time in a static
 * PressState. A press raycasts for a graphic and picks the nearest press and drag handlers from it
 * upward; moves may turn the press into a drag; the release ends both and clears the state. Moves
 * and releases do nothing unless a press is held. Hit tests and event data use the canvas
 * reference space, while the drag threshold is measured in window pixels.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

struct PressState {
    bool held = false;
    Ref<GameObject> hit;    // the object of the graphic that took the press
    Ref<GameObject> press;  // the press handler's object; cleared when a drag takes over
    Ref<GameObject> drag;
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 pressScreen;
    Vector2 pressReference;
    Vector2 lastReference;
};

PressState& State() {
    static PressState state;
    return state;
}

// The search starts at the object itself and the nearest match wins. Disabled handlers do not
// count, so a press on one passes on to its parents.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            if (!component->alive() || !component->isActiveAndEnabled()) continue;
            if (dynamic_cast<Handler*>(component.get())) return o;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* target, Call call) {
    if (!target || !target->alive()) return;
    // Copy: a handler may add or remove components of its own object.
    std::vector<Handler*> handlers;
    // An earlier handler in the loop may destroy a later one; the raw pointer is used only while
    // its Ref still holds.
    std::vector<Ref<Component>> lives;
    for (const auto& component : target->components()) {
        if (!component->alive() || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            handlers.push_back(handler);
            lives.emplace_back(component.get());
        }
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (lives[i]) call(*handlers[i]);
    }
}

GameObject* HitAt(Vector2 reference) {
    Graphic* graphic = UiTree::Raycast(reference);
    return graphic ? graphic->gameObject() : nullptr;
}

PointerEventData EventAt(const PressState& state, Vector2 reference) {
    PointerEventData data;
    data.position = reference;
    data.pressPosition = state.pressReference;
    // Movement since the last handled event. PointerMove updates lastReference only at its end, so
    // OnBeginDrag and the first OnDrag get the same delta.
    data.delta = reference - state.lastReference;
    data.pointerPress = state.press.get();
    data.dragging = state.dragging;
    return data;
}

void PointerDown(Vector2 screen) {
    PressState& state = State();
    const Vector2 reference = Letterbox::Current().ToReference(screen);
    GameObject* hit = HitAt(reference);
    state = PressState{};
    state.held = true;
    state.hit = hit;
    state.pressScreen = screen;
    state.pressReference = reference;
    state.lastReference = reference;
    // A press on empty space counts as held but has no handlers, so its moves and its release
    // reach nobody.
    if (!hit) return;
    state.press = FindHandler<PointerPressHandler>(hit);
    state.drag = FindHandler<PointerDragHandler>(hit);
    state.eligibleForClick = true;
    const PointerEventData data = EventAt(state, reference);
    Send<PointerPressHandler>(state.press.get(), [&](PointerPressHandler& h) { h.OnPointerDown(data); });
}

void PointerMove(Vector2 screen) {
    PressState& state = State();
    if (!state.held) return;
    const Vector2 reference = Letterbox::Current().ToReference(screen);
    GameObject* drag = state.drag.get();
    // The distance is taken from where the press began, not from the last move, so slow movement
    // adds up. From (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (drag && !state.dragging &&
        Vector2::Distance(screen, state.pressScreen) >= EventSystem::kDragThresholdPixels) {
        state.dragging = true;
        const PointerEventData begin = EventAt(state, reference);
        Send<PointerDragHandler>(drag, [&](PointerDragHandler& h) { h.OnBeginDrag(begin); });
        // When the drag belongs to another object, such as a scroll view around a button, the
        // button gets its release now and no click. An object that handles both keeps its press
        // and can still be clicked after dragging.
        if (state.press.get() != drag) {
            const PointerEventData release = EventAt(state, reference);
            Send<PointerPressHandler>(state.press.get(),
                                      [&](PointerPressHandler& h) { h.OnPointerUp(release); });
            state.press.reset();
            state.eligibleForClick = false;
        }
    }
    // The move that starts a drag also sends its first OnDrag. The target is read again from its
    // Ref because the calls above may have destroyed it.
    if (state.dragging) {
        const PointerEventData data = EventAt(state, reference);
        Send<PointerDragHandler>(state.drag.get(), [&](PointerDragHandler& h) { h.OnDrag(data); });
    }
    state.lastReference = reference;
}

void PointerUp(Vector2 screen) {
    PressState& state = State();
    if (!state.held) return;
    // The release may lie away from the last move, so it is handled as a move first: a jump past
    // the threshold starts a drag before the click is decided.
    PointerMove(screen);
    const Vector2 reference = Letterbox::Current().ToReference(screen);
    const PointerEventData data = EventAt(state, reference);
    GameObject* press = state.press.get();
    Send<PointerPressHandler>(press, [&](PointerPressHandler& h) { h.OnPointerUp(data); });
    // Compares handlers, not graphics: going down on a button's picture and up on its label is
    // still a click. The alive check comes after OnPointerUp, which may have destroyed the object.
    if (press && state.eligibleForClick && press->alive() &&
        FindHandler<PointerPressHandler>(HitAt(reference)) == press) {
        Send<PointerPressHandler>(press, [&](PointerPressHandler& h) { h.OnPointerClick(data); });
    }
    if (state.dragging) {
        Send<PointerDragHandler>(state.drag.get(), [&](PointerDragHandler& h) { h.OnEndDrag(data); });
    }
    state = PressState{};
}

}  // namespace

void EventSystem::Handle(const InputEvent& event) {
    if (event.taken) return;  // a developer aid over the game took the press
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            PointerDown(event.position);
            break;
        case InputEvent::Type::PointerMove:
            PointerMove(event.position);
            break;
        case InputEvent::Type::PointerUp:
            PointerUp(event.position);
            break;
        default:
            break;
    }
}

void EventSystem::Process() {
    // Handlers may enqueue input of their own; that belongs to the next frame.
    const std::vector<InputEvent> events(Input::frameEvents().begin(), Input::frameEvents().end());
    for (const InputEvent& event : events)
        Handle(event);
}

void EventSystem::Reset() {
    // Forgets a press in progress without sending OnPointerUp or OnEndDrag.
    State() = PressState{};
}

GameObject* EventSystem::pressedObject() {
    return State().press.get();
}

}  // namespace engine
