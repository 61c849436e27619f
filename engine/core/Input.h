#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// What a backend (SDL, a test script) feeds in; the frame consumes the queue at its start.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Pause,
        Resume,
        FocusGained,
        FocusLost,
        Quit
    };
    Type type = Type::PointerMove;
    Vector2 position;       // window pixels, bottom-left origin, y up (pointer events)
    Key key = Key::Escape;  // key events
    bool taken = false;     // a pointer event of a press that a layer over the game took (see SetPressTaker)

    static InputEvent PointerDown(Vector2 p) { return {Type::PointerDown, p, Key::Escape}; }
    static InputEvent PointerMove(Vector2 p) { return {Type::PointerMove, p, Key::Escape}; }
    static InputEvent PointerUp(Vector2 p) { return {Type::PointerUp, p, Key::Escape}; }
    static InputEvent KeyDown(Key k) { return {Type::KeyDown, {}, k}; }
    static InputEvent KeyUp(Key k) { return {Type::KeyUp, {}, k}; }
    static InputEvent Of(Type t) { return {t, {}, Key::Escape}; }
};

// Mouse and touch are one pointer (button 0). State is per frame: Down/Up are true in the frame
// their event was consumed, held in between.
class Input {
  public:
    static void Enqueue(const InputEvent& event);

    static Vector2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    // The events consumed this frame, in order (UI dispatch wants a down and up in one frame).
    static std::span<const InputEvent> frameEvents();

    // A layer drawn over the game (the debug GUI's buttons) may take a press: when `takes` answers
    // true for the window point where the pointer goes down, that press, its moves and its release
    // are marked taken. The UI skips taken events and the pointer state above ignores them, so the
    // press reaches nothing under the layer. One taker; it stays across Reset. Empty: none.
    using PressTaker = std::function<bool(Vector2 window)>;
    static void SetPressTaker(PressTaker takes);

    // Engine use: move the queue into this frame's state and return it.
    static std::span<const InputEvent> BeginFrame();
    static void Reset();
};

}  // namespace engine
