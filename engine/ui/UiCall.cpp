/*
 * Runs one handler: a stored function if there is one, otherwise the named method on the target
 * component with its fixed argument.
 */
#include "engine/ui/UiCall.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

UiCall::UiCall(Component* target, std::string method, MessageArg argument)
    : target_(target), method_(std::move(method)), argument_(std::move(argument)) {}

void UiCall::operator()() const {
    if (function_) {
        function_();
        return;
    }
    Component* target = target_.get();
    if (!target) return;
    // A false result is taken to mean that the component does not know the method.
    if (!target->Receive(method_, argument_)) {
        Log::Error(fmt::format("UI: {} has no method \"{}\" for its handler", target->name(), method_));
    }
}

}  // namespace engine
