/*
 * Freezes and restores the objects that carry a Pauser. Start enters each one in the shared list
 * targets, and Pause and Resume call OnPause or OnResume on every live entry. OnPause records what
 * it switches off and how each body was moving; OnResume replays that record and empties it for
 * the next pause.
 */
#include "foundation/Pauser.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace {

// Layout, pictures in the world and bodies are not behaviours: they keep running (the bodies
// are put to sleep instead).
bool IsBehaviour(const engine::Component* component) {
    return !dynamic_cast<const engine::RectTransform*>(component) &&
           !dynamic_cast<const engine::SpriteRenderer*>(component) &&
           !dynamic_cast<const engine::Rigidbody2D*>(component);
}

}  // namespace

void Pauser::Start() {
    targets.emplace_back(this);
}

void Pauser::OnDestory() {
    std::erase_if(targets,
                  [this](const engine::Ref<Pauser>& entry) { return !entry || entry.get() == this; });
}

void Pauser::Pause() {
    // Iterates over a copy, so a change to targets during the calls cannot invalidate the loop.
    for (const engine::Ref<Pauser>& entry : std::vector<engine::Ref<Pauser>>(targets)) {
        if (entry) entry->OnPause();
    }
}

void Pauser::Resume() {
    for (const engine::Ref<Pauser>& entry : std::vector<engine::Ref<Pauser>>(targets)) {
        if (entry) entry->OnResume();
    }
}

void Pauser::OnPause() {
    // Repeated pauses do not stack: a single resume ends them.
    if (paused_) return;
    paused_ = true;
    for (engine::Component* component : gameObject()->GetComponentsInChildren<engine::Component>()) {
        // Components already disabled are not recorded, so resuming does not switch them on. The
        // Pauser itself stays enabled.
        if (component == this || !component->enabled() || !IsBehaviour(component)) continue;
        component->SetEnabled(false);
        pauseBehavs.emplace_back(component);
    }
    for (engine::Rigidbody2D* body : gameObject()->GetComponentsInChildren<engine::Rigidbody2D>()) {
        if (body->IsSleeping()) continue;
        rg2dBodies.emplace_back(body);
        // The three body vectors share one index, so they must grow together; velocities are read
        // before Sleep can clear them.
        rg2dBodyVels.push_back(body->velocity());
        rg2dBodyAVels.push_back(body->angularVelocity());
        body->Sleep();
    }
}

void Pauser::OnResume() {
    if (!paused_) return;
    paused_ = false;
    for (const engine::Ref<engine::Component>& component : pauseBehavs) {
        if (component) component->SetEnabled(true);
    }
    for (std::size_t i = 0; i < rg2dBodies.size(); ++i) {
        engine::Rigidbody2D* body = rg2dBodies[i].get();
        if (!body) continue;
        // Woken first, then given its saved motion, so that waking cannot disturb the restored
        // velocities.
        body->WakeUp();
        body->SetVelocity(rg2dBodyVels[i]);
        body->SetAngularVelocity(rg2dBodyAVels[i]);
    }
    // Without clearing, the next resume would also replay this pause's components and old
    // velocities.
    pauseBehavs.clear();
    rg2dBodies.clear();
    rg2dBodyVels.clear();
    rg2dBodyAVels.clear();
}
