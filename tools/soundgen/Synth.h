#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note or effect layer: a wave gliding from one frequency to another under an
// attack/decay envelope. Amplitudes stay small so that the mix never clips.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0.0f;     // seconds into the buffer
    float duration = 0.1f;  // seconds
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float amplitude = 0.3f;
    float attack = 0.005f;  // seconds
    float release = 0.05f;  // seconds of fade at the end
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloHz = 0.0f;     // amplitude wobble (rumbles, pulls)

    // A steady note of a MIDI pitch.
    static Tone Note(Wave wave, float start, float duration, int midiNote, float amplitude, float attack,
                     float release);
};

// Mixes tones into a mono float buffer. Music loops wrap notes that run past the end back to the start,
// so that the loop point is seamless.
class Synth {
  public:
    static constexpr int kSampleRate = 22050;

    explicit Synth(float seconds, bool wrap = false);

    void Add(const Tone& tone);
    // A quick low-pass over the whole buffer: softens square and noise layers.
    void Soften(float amount);
    // Scales the buffer so that its loudest sample is `peak`.
    void Normalize(float peak);

    const std::vector<float>& samples() const { return samples_; }
    static float MidiToHz(int note);

  private:
    float Sample(Wave wave, float phase);

    std::vector<float> samples_;
    bool wrap_;
    std::uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace soundgen
