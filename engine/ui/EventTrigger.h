#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiCall.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

// Pointer events of its element as handlers. The release (PointerUp) goes to the element that
// took the press, wherever the pointer is by then; a click needs the release over it too.
class EventTrigger : public Component, public PointerPressHandler {
  public:
    using Callback = std::function<void(const PointerEventData&)>;

    void Add(EventTriggerType type, Callback callback);
    // Skipped once the owner is destroyed.
    void Add(EventTriggerType type, const Object& owner, Callback callback);
    void Add(EventTriggerType type, Component* target, std::string method, MessageArg argument = {});

    void OnPointerDown(const PointerEventData& event) override { Fire(EventTriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEventData& event) override { Fire(EventTriggerType::PointerUp, event); }
    void OnPointerClick(const PointerEventData& event) override {
        Fire(EventTriggerType::PointerClick, event);
    }

  private:
    struct Entry {
        EventTriggerType type;
        Callback callback;
    };
    void Fire(EventTriggerType type, const PointerEventData& event);

    std::vector<Entry> entries_;
};

}  // namespace engine
