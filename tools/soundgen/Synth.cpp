/*
 * Generates waves and mixes them into one sample buffer. Add computes pitch, envelope and wave for
 * each sample and sums the result onto what is already there, so layers may overlap and their sum
 * may grow large. Soften and Normalize then rework the whole buffer in place; Normalize belongs
 * last, because later tones or filtering would change the peak.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

// The minimum of 0.01 seconds, or 220 samples, keeps the buffer from being empty, which Add needs
// for its modulo when wrapping.
Synth::Synth(float seconds, bool wrap)
    : samples_(static_cast<std::size_t>(std::max(seconds, 0.01f) * kSampleRate), 0.0f), wrap_(wrap) {}

Tone Tone::Note(Wave wave, float start, float duration, int midiNote, float amplitude, float attack,
                float release) {
    const float hz = Synth::MidiToHz(midiNote);
    return {.wave = wave,
            .start = start,
            .duration = duration,
            .fromHz = hz,
            .toHz = hz,
            .amplitude = amplitude,
            .attack = attack,
            .release = release};
}

float Synth::MidiToHz(int note) {
    // Note 69 is 440 Hz and 12 notes double it, so 57 gives 220. The float divisor keeps the
    // fractions between octaves.
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

float Synth::Sample(Wave wave, float phase) {
    float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Square:
            return p < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle:
            // Starts at 1, reaches -1 at half a cycle and returns; square and saw are held to 0.6.
            return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::Saw:
            return (2.0f * p - 1.0f) * 0.6f;
        case Wave::Noise:
            // xorshift: the same noise every build, so generated files do not churn.
            noiseState_ ^= noiseState_ << 13;
            noiseState_ ^= noiseState_ >> 17;
            noiseState_ ^= noiseState_ << 5;
            return static_cast<float>(noiseState_ & 0xFFFF) / 32767.5f - 1.0f;
    }
    return 0.0f;
}

void Synth::Add(const Tone& tone) {
    const auto total = static_cast<long>(samples_.size());
    const long first = std::lround(tone.start * kSampleRate);
    const long count = std::lround(tone.duration * kSampleRate);
    float phase = 0.0f;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        // A negative position stays negative under %, so the next line skips it instead of
        // wrapping it.
        if (wrap_) at %= total;
        if (at < 0 || at >= total) continue;
        const float t = static_cast<float>(i) / kSampleRate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        float hz = tone.fromHz + (tone.toHz - tone.fromHz) * progress;
        if (tone.vibratoHz > 0.0f) hz *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        // Phase counts cycles and is summed sample by sample, so a gliding or wavering pitch does
        // not make the wave jump.
        phase += hz / kSampleRate;
        float envelope = 1.0f;
        if (tone.attack > 0.0f && t < tone.attack) envelope = t / tone.attack;
        const float left = tone.duration - t;
        // Multiplied into the attack, so a tone shorter than both fades still starts and ends
        // quietly.
        if (tone.release > 0.0f && left < tone.release) envelope *= std::max(left / tone.release, 0.0f);
        // Swings the level between 0.3 and 1.0, never down to silence.
        if (tone.tremoloHz > 0.0f) envelope *= 0.65f + 0.35f * std::sin(kTwoPi * tone.tremoloHz * t);
        samples_[static_cast<std::size_t>(at)] += Sample(tone.wave, phase) * tone.amplitude * envelope;
    }
}

void Synth::Soften(float amount) {
    const float keep = std::clamp(amount, 0.0f, 0.99f);
    // A loop starts the filter from its last sample, so the start follows on from the end without
    // a step up from silence.
    float last = wrap_ && !samples_.empty() ? samples_.back() : 0.0f;
    for (float& s : samples_) {
        last = last * keep + s * (1.0f - keep);
        s = last;
    }
}

void Synth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale, and dividing by it would spoil the samples.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples_)
        s *= gain;
}

}  // namespace soundgen
