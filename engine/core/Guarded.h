#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;

// Game code that the engine calls (component callbacks, delayed calls, routines, frame hooks) may
// throw. What escapes is logged as an error, "<where> stopped by an exception: <what>", with the
// stack where it was caught, and the frame goes on with the next call.

// Only inside a catch block: logs the exception being handled.
void LogEscapedException(std::string_view where);

// "Zoo_Manager.Update on 'ZooManager'": a component's callback, by its type and its object.
std::string CallbackName(const Component& component, std::string_view callback);

// Runs `call`; `where()` names it, and is asked only when something escapes.
template <class Call, class Where>
void Guarded(Call&& call, Where&& where) {
    try {
        call();
    } catch (...) {
        LogEscapedException(where());
    }
}

// One of a component's callbacks, guarded.
template <class Call>
void GuardedCallback(Component& component, std::string_view callback, Call&& call) {
    Guarded(call, [&] { return CallbackName(component, callback); });
}

}  // namespace engine
