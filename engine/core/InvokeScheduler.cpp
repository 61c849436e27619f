/*
 * Keeps delayed and repeating method calls in one list and fires the due ones from RunDue. Add
 * appends and Cancel only marks; marked entries stay until RunDue sweeps them at its end, so a
 * fired call may add or cancel while the loop runs. IsInvoking therefore skips marked entries.
 */
#include "engine/core/InvokeScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A repeat far shorter than a frame would otherwise loop for a long time in one frame.
constexpr int kMaxCatchUpPerFrame = 16;

// NaN, infinite and negative values become 0: such a delay is due at once, and such a repeat rate
// means a single call.
float SafeSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

InvokeScheduler& InvokeScheduler::Get() {
    static InvokeScheduler scheduler;
    return scheduler;
}

void InvokeScheduler::Add(Component& owner, std::string_view name, float seconds, float repeatRate) {
    if (!owner.alive()) return;
    if (!owner.HasBound(name)) {
        Log::Error(fmt::format("Invoke: '{}' is not a bound method of '{}'", name, owner.name()));
        return;
    }
    entries_.push_back(Entry{nextId_++, Ref<Component>(&owner), &owner, std::string(name),
                             Time::timeAsDouble() + SafeSeconds(seconds), SafeSeconds(repeatRate), false});
}

void InvokeScheduler::Cancel(const Component& owner) {
    for (auto& e : entries_) {
        if (e.key == &owner) e.cancelled = true;
    }
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e.key == &owner && e.name == name) e.cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.key == &owner; });
}

bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.key == &owner && e.name == name; });
}

void InvokeScheduler::RunDue() {
    const double now = Time::timeAsDouble();
    std::vector<std::pair<double, int>> due;
    for (const auto& e : entries_) {
        if (!e.cancelled && e.due <= now) due.emplace_back(e.due, e.id);
    }
    // Pairs sort by due time, then by id, and ids rise with each Add: (2.0, 7) fires before (2.0,
    // 9).
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        // Look the entry up again: an earlier call may have cancelled it or added others.
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->cancelled) continue;
        // Copies, because the call below may Add and so reallocate `entries_`, which would leave
        // `it` dangling; the entry is also updated before the call for that reason.
        Ref<Component> owner = it->owner;
        const std::string name = it->name;
        if (it->repeatRate <= 0.0f) {
            it->cancelled = true;
        } else {
            int fired = 0;
            // Missed repeats collapse into one call: due 1.0, rate 0.25 and now 1.6 step through
            // 1.25 and 1.5 to 1.75, then fire once. If 16 steps do not pass now, the next due time
            // is counted from now.
            while (it->due <= now && fired++ < kMaxCatchUpPerFrame)
                it->due += it->repeatRate;
            if (it->due <= now) it->due = now + it->repeatRate;
        }
        if (!owner) continue;
        // Stays true when the call throws, as the assignment is not reached; Guarded then logs the
        // only error.
        bool bound = true;
        Guarded(
            [&] { bound = owner->Receive(name, MessageArg{}); },
            [&] { return fmt::format("Invoke '{}' on '{}'", name, owner ? owner->name() : std::string()); });
        if (!bound) Log::Error(fmt::format("Invoke: '{}' is no longer bound on '{}'", name, owner->name()));
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace engine
