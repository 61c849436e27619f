/*
 * Composes a looping tune from a MusicStyle and returns its samples. Each bar of the progression
 * gets a held three-note chord, two bass notes and up to eight melody notes picked by a seeded
 * generator, all mixed into one wrapping Synth. An empty progression gives a very short silent
 * buffer.
 */
#include "tools/soundgen/MusicLoop.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

int ScaleNote(const MusicStyle& style, int degree) {
    const auto& scale = style.minor ? kMinor : kMajor;
    // Rounds down for negative degrees too, keeping step within 0 to 6: degree -1 gives octave -1
    // and step 6, one semitone below the root in major.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int step = degree - octave * 7;
    return style.rootNote + octave * 12 + scale[static_cast<std::size_t>(step)];
}

struct Lcg {
    std::uint32_t state;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so they are dropped.
        return state >> 8;
    }
    float Unit() { return static_cast<float>(Next() % 10000) / 10000.0f; }
};

}  // namespace

std::vector<float> MusicLoop::Render(const MusicStyle& style) {
    const float beat = 60.0f / style.bpm;
    const float bar = beat * 4.0f;
    const auto bars = static_cast<int>(style.progression.size());
    Synth synth(bar * static_cast<float>(bars), /*wrap=*/true);
    Lcg random{style.seed * 2654435761u + 12345u};

    int melodyDegree = 7;
    for (int b = 0; b < bars; ++b) {
        const int chord = style.progression[static_cast<std::size_t>(b)];
        const float barStart = bar * static_cast<float>(b);
        for (int tone = 0; tone < 3; ++tone) {
            // Every second scale degree builds a triad: chord 4 in major uses degrees 4, 6 and 8,
            // or 7, 11 and 14 semitones above the root.
            const int note = ScaleNote(style, chord + tone * 2);
            synth.Add(Tone::Note(Wave::Sine, barStart, bar, note, 0.07f, 0.25f, 0.4f));
        }
        for (int half = 0; half < 2; ++half) {
            const int note = ScaleNote(style, chord) - 12;
            synth.Add(Tone::Note(style.bass, barStart + beat * 2.0f * static_cast<float>(half), beat * 1.6f,
                                 note, 0.22f, 0.01f, 0.3f));
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // A silent eighth uses one random draw and a sounding one two, so changing the density
            // or the order of draws changes the rest of the tune.
            if (random.Unit() > style.melodyDensity) continue;
            // Walk by small steps and lean towards the chord's own tones on the beat.
            const int stepChoice = static_cast<int>(random.Next() % 5) - 2;
            melodyDegree += stepChoice;
            if (eighth % 2 == 0) melodyDegree = chord + 7 + ((melodyDegree - chord) / 2) * 2;
            // The clamped value is also where the next step starts, which keeps the walk from
            // drifting out of range.
            melodyDegree = std::clamp(melodyDegree, 5, 13);
            const int note = ScaleNote(style, melodyDegree);
            Tone lead = Tone::Note(style.lead, barStart + beat * 0.5f * static_cast<float>(eighth),
                                   beat * 0.45f, note, 0.16f, 0.01f, 0.12f);
            lead.vibratoHz = 5.0f;
            lead.vibratoDepth = 0.004f;
            synth.Add(lead);
        }
    }
    synth.Soften(0.35f);
    synth.Normalize(0.35f);
    return synth.samples();
}

}  // namespace soundgen
