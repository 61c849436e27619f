/*
 * Names component callbacks for error lines and turns the exception being handled into one logged
 * error with a stack trace.
 */
#include "engine/core/Guarded.h"

#include <fmt/format.h>

#include <exception>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Demangle.h"
#include "engine/core/Log.h"
#include "engine/core/StackTrace.h"

namespace engine {

std::string CallbackName(const Component& component, std::string_view callback) {
    return fmt::format("{}.{} on '{}'", Demangle(typeid(component).name()), callback, component.name());
}

void LogEscapedException(std::string_view where) {
    std::string text;
    try {
        // Rethrows the exception being handled so the clauses below can sort it by type; with none
        // being handled, a bare throw calls std::terminate.
        throw;
    } catch (const std::exception& e) {
        text = fmt::format("{} stopped by an exception: {}", where, e.what());
    } catch (...) {
        text = fmt::format("{} stopped by an unknown exception", where);
    }
    // The frames below the catch: this function's own caller is where it was caught.
    Log::Write(LogLevel::Error, text, CurrentStackTrace(1));
}

}  // namespace engine
