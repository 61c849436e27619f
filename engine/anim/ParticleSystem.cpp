/*
 * Simulates and draws small square particles. Enabling a component puts it in a shared registry
 * and, the first time, installs a tween-phase hook that advances the registered systems and a
 * graphics layer that draws them. Play and Advance both create particles through Emit, which
 * enforces the particle limit. Disabling a component empties it and takes it out of the registry,
 * so neither the hook nor the layer visits it again.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Over the world's sprites, under every canvas.
constexpr int kParticleLayer = -100;

std::vector<Ref<ParticleSystem>>& Systems() {
    static std::vector<Ref<ParticleSystem>> systems;
    return systems;
}

// Works in screen pixels, clipped to the main camera's rectangle; without a main camera nothing is
// drawn. The early return comes before PushClip, so pushes and pops stay paired.
void Draw(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float pixels = camera->pixelsPerUnit();
    renderer.PushClip(camera->pixelRect());
    for (const auto& system : Systems()) {
        if (!system || !system->isActiveAndEnabled()) continue;
        // Tiny particles stay visible: 0.08 units at 10 pixels per unit would be 0.8 pixels and is
        // raised to 1.
        const float side = std::max(system->startSize * pixels, 1.0f);
        for (const auto& p : system->particles()) {
            const Vector3 at = camera->WorldToScreenPoint(Vector3(p.position));
            Color color = system->startColor;
            // Alpha falls in a straight line with age, reaching half of the start colour's alpha
            // at mid-life. Emit keeps the lifetime at 0.01 or more, so the division is sound.
            color.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            renderer.FillRect({at.x - side / 2, at.y - side / 2, side, side}, color);
        }
    }
    renderer.PopClip();
}

void InstallHooks() {
    // The static initialiser runs once per process, so enabling more systems does not add a second
    // hook or layer.
    static const bool installed = [] {
        Engine::AddHook(FramePhase::Tweens, [] {
            // Walks a copy, so a change to the registry during the loop cannot invalidate the
            // iteration.
            const auto systems = Systems();
            for (const auto& system : systems) {
                if (system && system->isActiveAndEnabled()) system->Advance(Time::deltaTime());
            }
        });
        Graphics::AddLayer(kParticleLayer, Draw);
        return true;
    }();
    (void)installed;
}

}  // namespace

// Xorshift step; the low 24 bits, which a float holds exactly, are scaled to 0..1 with both ends
// possible.
float ParticleSystem::NextUnit() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Restarts the emission clock but keeps particles still in flight; they count against maxParticles
// when the burst is emitted.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0.0f;
    owed_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector2 origin = transform().position().xy();
    // Rotation 0 must point up, hence the added 90 degrees: cos 90 is 0 and sin 90 is 1.
    const float up = (transform().rotationZ() + 90.0f) * math::kDeg2Rad;
    // Goes negative if maxParticles was lowered below the living count; the loop then adds
    // nothing.
    const int room = std::max(maxParticles, 0) - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        // The random term runs from -0.5 to 0.5, so a coneAngle of 30 spreads 15 degrees to each
        // side.
        const float angle = up + (NextUnit() - 0.5f) * coneAngle * math::kDeg2Rad;
        // Speed varies between 0.7 and 1.3 times startSpeed.
        const float speed = startSpeed * (0.7f + 0.6f * NextUnit());
        particles_.push_back({origin,
                              {std::cos(angle) * speed, std::sin(angle) * speed},
                              0.0f,
                              std::max(startLifetime, 0.01f)});
    }
}

// Moves and expires the old particles before emitting, so new ones start at the origin with age 0
// and expired ones free their room first.
void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    const Vector2 gravity{0.0f, -9.81f * gravityModifier};
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        elapsed_ += seconds;
        owed_ += rateOverTime * seconds;
        // Whole particles are emitted and the fraction carries over: 25 a second at 0.02 s owes
        // 0.5 a frame, so one appears every second frame. Particles that find no room are dropped,
        // not owed.
        const int count = static_cast<int>(owed_);
        owed_ -= static_cast<float>(count);
        Emit(count);
        // Tested after Emit, so the frame that crosses the duration still emits its share.
        if (!loop && elapsed_ >= duration) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    InstallHooks();
    seed_ ^= static_cast<std::uint32_t>(Systems().size() * 2654435761u);
    // Xorshift can never leave zero, so a zero seed would make NextUnit return 0 for ever.
    if (seed_ == 0) seed_ = 1;
    Systems().emplace_back(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    // Also sweeps out references whose system no longer exists. Running this twice, as OnDestroy
    // after OnDisable may, does no harm.
    std::erase_if(Systems(), [this](const Ref<ParticleSystem>& s) { return !s || s.get() == this; });
}

void ParticleSystem::OnDestroy() {
    OnDisable();
}

}  // namespace engine
