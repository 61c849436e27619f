#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// A few bars of bass, soft chords and a little melody, generated from a seed so that every track has
// its own tune while the whole set stays reproducible.
struct MusicStyle {
    float bpm = 110.0f;
    int rootNote = 60;  // MIDI note of the key
    bool minor = false;
    std::vector<int> progression;  // scale degree (0..6) of each bar's chord
    Wave lead = Wave::Triangle;
    Wave bass = Wave::Sine;
    float melodyDensity = 0.7f;  // chance that an eighth note sounds
    std::uint32_t seed = 1;
};

class MusicLoop {
  public:
    static std::vector<float> Render(const MusicStyle& style);
};

}  // namespace soundgen
