/*
 * Decides whether an object may be interacted with by walking from it up through its parents and
 * combining the flags of the enabled canvas groups on the way.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    // Every button asks each frame, and most scenes hold no group at all.
    if (CanvasGroup::made() == 0) return;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            if (!component->alive()) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            // A disabled group has no say; one on the starting object counts like those above it.
            if (group && group->enabled()) visit(*group);
        }
    }
}

}  // namespace

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    // The result starts true, so no groups means interactable, and one refusing group settles it
    // as false.
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

}  // namespace engine
