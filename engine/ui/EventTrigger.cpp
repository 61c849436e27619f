/*
 * Keeps callbacks tagged with an event type and runs the matching ones in the order they were
 * added. Each form of Add stores the same kind of entry, so firing need not know where a callback
 * came from.
 */
#include "engine/ui/EventTrigger.h"

#include <fmt/format.h>

#include "engine/core/Subscription.h"

namespace engine {

void EventTrigger::Add(EventTriggerType type, Callback callback) {
    entries_.push_back({type, std::move(callback)});
}

void EventTrigger::Add(EventTriggerType type, const Object& owner, Callback callback) {
    entries_.push_back({type, OwnedBy(owner, std::move(callback))});
}

void EventTrigger::Add(EventTriggerType type, Component* target, std::string method, MessageArg argument) {
    if (target) target->ExpectMethod(method, fmt::format("EventTrigger '{}'", name()));
    UiCall call(target, std::move(method), std::move(argument));
    // The named method gets the argument fixed here; the pointer event is dropped.
    entries_.push_back({type, [call](const PointerEventData&) { call(); }});
}

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& event) {
    // A handler may destroy this trigger's object or add entries: run a copy.
    const std::vector<Entry> entries = entries_;
    for (const Entry& entry : entries) {
        if (entry.type == type) entry.callback(event);
    }
}

}  // namespace engine
