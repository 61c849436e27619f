#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Simple particles: squares that leave the object inside a cone around its up direction (turned by
// its rotation), fly for their lifetime and fade out, drawn over the world sprites. Play emits the
// burst at once and then `rateOverTime` a second for `duration` seconds (for ever when looping);
// Stop ends emission and lets the living particles finish. Time is scaled, as in the game.
class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    int maxParticles = 100;
    Color startColor = Color::white();
    float startLifetime = 0.6f;
    float startSpeed = 2.0f;
    float startSize = 0.08f;  // world units
    float coneAngle = 30.0f;  // degrees, the whole spread
    float gravityModifier = 0.0f;
    int burstCount = 10;
    float rateOverTime = 0.0f;
    float duration = 0.5f;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Clear();
    // True from Play until emission has ended and the last particle is gone, or until Stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use: one frame of scaled time.
    void Advance(float seconds);

  private:
    void Emit(int count);
    float NextUnit();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    float owed_ = 0.0f;  // fractional particles of the emission rate
    // Its own generator: effects must not shift the game's random sequence.
    std::uint32_t seed_ = 0x2545F491u;
};

}  // namespace engine
