/*
 * Turns queued window events into one frame's pointer and key state. Enqueue only stores an event;
 * BeginFrame clears the last frame's down and up flags, takes the queue, marks the events of
 * presses claimed by the taker and applies the rest in order. The queries read that shared state,
 * so their answers change only at BeginFrame or Reset.
 */
#include "engine/core/Input.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

struct InputState {
    // Events that arrive while a frame runs wait here, so `frame` stays fixed while callers walk
    // it.
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;
    bool pressTaken = false;  // the pointer is down on a press that the taker took
    Vector2 pointer;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    std::array<bool, kKeyCount> keyHeld{};
    std::array<bool, kKeyCount> keyDown{};
    std::array<bool, kKeyCount> keyUp{};
};

InputState& State() {
    static InputState state;
    return state;
}

// Outside the state: Reset clears the state, not who takes presses.
Input::PressTaker& Taker() {
    static Input::PressTaker taker;
    return taker;
}

// Marks the events of a press that the taker wants; `taking` carries a press across frames.
void MarkTaken(std::vector<InputEvent>& events, bool& taking) {
    for (InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                // The taker is asked once per press, at the down; an empty one counts as a no,
                // since calling it would throw std::bad_function_call.
                taking = Taker() && Taker()(e.position);
                e.taken = taking;
                break;
            case InputEvent::Type::PointerMove:
                e.taken = taking;
                break;
            case InputEvent::Type::PointerUp:
                e.taken = taking;
                taking = false;
                break;
            default:
                break;
        }
    }
}

// Keeps array access in bounds: a value past the last key falls to slot 0. Callers turn away
// Key::Count first.
std::size_t Index(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < kKeyCount ? i : 0;
}

// Down and up flags add up within a frame, while held follows the last event: a down and an up in
// one frame leave pointerDown and pointerUp true and pointerHeld false.
void Apply(InputState& s, const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            s.pointer = e.position;
            s.pointerDown = true;
            s.pointerHeld = true;
            break;
        case InputEvent::Type::PointerMove:
            s.pointer = e.position;
            break;
        case InputEvent::Type::PointerUp:
            s.pointer = e.position;
            s.pointerUp = true;
            s.pointerHeld = false;
            break;
        case InputEvent::Type::KeyDown:
            if (e.key == Key::Count) break;
            s.keyDown[Index(e.key)] = true;
            s.keyHeld[Index(e.key)] = true;
            break;
        case InputEvent::Type::KeyUp:
            if (e.key == Key::Count) break;
            s.keyUp[Index(e.key)] = true;
            s.keyHeld[Index(e.key)] = false;
            break;
        case InputEvent::Type::FocusLost:
        case InputEvent::Type::Pause:
            // The window will not hear the button go up while it is away: what is held is let go, where
            // it last was, so no drag or key carries on by itself.
            if (s.pointerHeld) {
                s.pointerUp = true;
                s.pointerHeld = false;
            }
            for (std::size_t k = 0; k < kKeyCount; ++k) {
                // Only held keys get an up, so a Pause right after a FocusLost releases nothing
                // twice.
                if (s.keyHeld[k]) s.keyUp[k] = true;
                s.keyHeld[k] = false;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void Input::Enqueue(const InputEvent& event) {
    State().queue.push_back(event);
}

Vector2 Input::mousePosition() {
    return State().pointer;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointerDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointerUp;
}
bool Input::GetKeyDown(Key key) {
    return key != Key::Count && State().keyDown[Index(key)];
}
bool Input::GetKey(Key key) {
    return key != Key::Count && State().keyHeld[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return key != Key::Count && State().keyUp[Index(key)];
}

std::span<const InputEvent> Input::frameEvents() {
    return State().frame;
}

std::span<const InputEvent> Input::BeginFrame() {
    auto& s = State();
    s.pointerDown = false;
    s.pointerUp = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.frame = std::move(s.queue);
    s.queue.clear();
    // Marking must come before the loop, which skips taken events; mousePosition therefore keeps
    // its earlier value throughout a taken press.
    MarkTaken(s.frame, s.pressTaken);
    for (const auto& e : s.frame) {
        if (!e.taken) Apply(s, e);
    }
    // The span views `s.frame`, so it is valid only until the next BeginFrame or Reset.
    return s.frame;
}

void Input::SetPressTaker(PressTaker takes) {
    Taker() = std::move(takes);
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
