#pragma once

#include <functional>
#include <string>

#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// One handler of a button or trigger: a function, or a method bound by name on a component with
// an argument fixed when the scene was built (a press on "Btn_3" calling Btn_Put(3)).
class UiCall {
  public:
    explicit UiCall(std::function<void()> function) : function_(std::move(function)) {}
    UiCall(Component* target, std::string method, MessageArg argument);

    // A call on a destroyed target is skipped; a target without the method is logged.
    void operator()() const;

  private:
    std::function<void()> function_;
    Ref<Component> target_;
    std::string method_;
    MessageArg argument_;
};

}  // namespace engine
