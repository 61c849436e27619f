/*
 * Holds the recipes for the game's music and sound effects. All pairs a folder and clip name with
 * a function, and no audio is made until the caller runs that function. Music recipes go through
 * MusicLoop, while effects mostly use the small builders here. Each builder follows one pattern:
 * size a Synth in seconds, add tones, optionally soften the mix, then normalize it last so that
 * the peak is the one asked for.
 */
#include "tools/soundgen/SoundBank.h"

#include <initializer_list>

#include "tools/soundgen/MusicLoop.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

namespace {

float Hz(int note) {
    return Synth::MidiToHz(note);
}

// A short run of notes, one after another: chimes, jingles and fanfares.
std::vector<float> Notes(std::initializer_list<int> notes, float step, float hold, Wave wave,
                         float tail = 0.2f) {
    // The last note ends at step * (count - 1) + hold, so one step plus the tail remains as
    // silence. Two notes with step 0.07, hold 0.18 and tail 0.2 give 0.52 seconds, with sound
    // until 0.25.
    Synth synth(step * static_cast<float>(notes.size()) + hold + tail);
    float at = 0.0f;
    for (int note : notes) {
        // Notes start a step apart but last for hold, so they ring into each other when hold is
        // longer than step.
        synth.Add(Tone::Note(wave, at, hold, note, 0.3f, 0.005f, hold * 0.7f));
        // A faint sine one octave higher brightens the note. Its fade covers more of the hold, so
        // it begins to die away earlier than the main note.
        synth.Add(Tone::Note(Wave::Sine, at, hold, note + 12, 0.08f, 0.005f, hold * 0.8f));
        at += step;
    }
    synth.Normalize(0.5f);
    return synth.samples();
}

// One tone that fills the whole buffer and glides between two pitches. The fade takes the last 60
// percent: a 0.08 second sweep starts to fall at 0.032. For noise the two frequencies have no
// effect, so callers may pass 0.
std::vector<float> Sweep(Wave wave, float seconds, float fromHz, float toHz, float soften = 0.0f) {
    Synth synth(seconds);
    synth.Add({.wave = wave,
               .duration = seconds,
               .fromHz = fromHz,
               .toHz = toHz,
               .amplitude = 0.4f,
               .attack = 0.004f,
               .release = seconds * 0.6f});
    // Zero means no filtering and keeps the wave's edges sharp.
    if (soften > 0.0f) synth.Soften(soften);
    synth.Normalize(0.5f);
    return synth.samples();
}

std::vector<float> Voice(float hz) {
    Synth synth(0.06f);
    synth.Add({.wave = Wave::Square,
               .duration = 0.05f,
               .fromHz = hz,
               .toHz = hz * 1.08f,
               .amplitude = 0.3f,
               .attack = 0.003f,
               .release = 0.03f});
    synth.Soften(0.5f);
    synth.Normalize(0.35f);
    return synth.samples();
}

// A buzzing square that sags by 10 percent, with noise over it. The 30 Hz tremolo supplies the
// rattle, and even a 0.1 second burst holds three of its cycles.
std::vector<float> Drill(float seconds, float hz) {
    Synth synth(seconds);
    synth.Add({.wave = Wave::Square,
               .duration = seconds,
               .fromHz = hz,
               .toHz = hz * 0.9f,
               .amplitude = 0.25f,
               .attack = 0.005f,
               .release = seconds * 0.3f,
               .tremoloHz = 30.0f});
    synth.Add({.wave = Wave::Noise,
               .duration = seconds,
               .amplitude = 0.2f,
               .attack = 0.002f,
               .release = seconds * 0.5f});
    // The filter runs over the finished mix, so it dulls the square and the noise alike.
    synth.Soften(0.4f);
    synth.Normalize(0.45f);
    return synth.samples();
}

// A noise burst with four falling pings on top. The pings start 0.03 seconds apart at 1800, 2300,
// 2800 and 3300 Hz, and each drops by 30 percent. They last 0.12 seconds, so they overlap, and the
// last one ends at 0.21 while the noise is still fading.
std::vector<float> Crash() {
    Synth synth(0.5f);
    synth.Add({.wave = Wave::Noise, .duration = 0.45f, .amplitude = 0.5f, .attack = 0.001f, .release = 0.4f});
    for (int i = 0; i < 4; ++i) {
        const float hz = 1800.0f + 500.0f * static_cast<float>(i);
        synth.Add({.wave = Wave::Triangle,
                   .start = 0.03f * static_cast<float>(i),
                   .duration = 0.12f,
                   .fromHz = hz,
                   .toHz = hz * 0.7f,
                   .amplitude = 0.15f,
                   .release = 0.1f});
    }
    synth.Soften(0.2f);
    synth.Normalize(0.5f);
    return synth.samples();
}

// Three muffled noise bursts, starting at 0, 0.15 and 0.3 seconds. Each lasts 0.08, which leaves
// 0.07 seconds of silence between them. The noise generator runs on from one burst to the next, so
// they are not copies of each other.
std::vector<float> Munch() {
    Synth synth(0.5f);
    for (int i = 0; i < 3; ++i) {
        synth.Add({.wave = Wave::Noise,
                   .start = 0.15f * static_cast<float>(i),
                   .duration = 0.08f,
                   .amplitude = 0.4f,
                   .attack = 0.005f,
                   .release = 0.06f});
    }
    synth.Soften(0.7f);
    synth.Normalize(0.45f);
    return synth.samples();
}

std::vector<float> Bubbles() {
    Synth synth(0.7f);
    // The starts and pitches are read by the same index, so both arrays need five entries,
    // matching the loop. The uneven gaps keep the bubbles from sounding like a steady beat.
    const float starts[] = {0.0f, 0.12f, 0.2f, 0.35f, 0.5f};
    const float pitches[] = {500.0f, 700.0f, 600.0f, 850.0f, 650.0f};
    for (int i = 0; i < 5; ++i) {
        // Each bubble is a quick upward chirp to 2.2 times its pitch, so the first runs from 500
        // to 1100 Hz.
        synth.Add({.wave = Wave::Sine,
                   .start = starts[i],
                   .duration = 0.09f,
                   .fromHz = pitches[i],
                   .toHz = pitches[i] * 2.2f,
                   .amplitude = 0.3f,
                   .attack = 0.005f,
                   .release = 0.05f});
    }
    synth.Normalize(0.45f);
    return synth.samples();
}

// A steady low square whose loudness pulses at the tremolo rate, with a little noise beneath. The
// fixed fades take 0.05 seconds in and 0.2 out, so the sound should last longer than their sum to
// reach full level.
std::vector<float> Rumble(float seconds, float hz, float tremolo) {
    Synth synth(seconds);
    synth.Add({.wave = Wave::Square,
               .duration = seconds,
               .fromHz = hz,
               .toHz = hz,
               .amplitude = 0.3f,
               .attack = 0.05f,
               .release = 0.2f,
               .tremoloHz = tremolo});
    synth.Add(
        {.wave = Wave::Noise, .duration = seconds, .amplitude = 0.08f, .attack = 0.05f, .release = 0.2f});
    // Strong smoothing removes much of the square's buzz and leaves mainly the low throb.
    synth.Soften(0.8f);
    synth.Normalize(0.45f);
    return synth.samples();
}

// Noise swells up to the middle and dies away again, while four chimes enter at 40 percent of the
// length.
std::vector<float> Whoosh(float seconds) {
    Synth synth(seconds);
    synth.Add({.wave = Wave::Noise,
               .duration = seconds,
               .amplitude = 0.35f,
               .attack = seconds * 0.5f,
               .release = seconds * 0.5f});
    // Softening comes before the chimes are added; run after them, it would dull their high notes
    // along with the noise.
    synth.Soften(0.85f);
    for (int i = 0; i < 4; ++i) {
        // Gives notes 84, 88, 92 and 96, each four semitones above the one before. The last chime
        // ends 0.38 seconds after the first begins, so in a sound shorter than about 0.63 seconds
        // Add cuts its end off.
        const int note = 84 + 4 * i;
        synth.Add({.wave = Wave::Sine,
                   .start = seconds * 0.4f + 0.06f * static_cast<float>(i),
                   .duration = 0.2f,
                   .fromHz = Hz(note),
                   .toHz = Hz(note),
                   .amplitude = 0.12f,
                   .release = 0.15f});
    }
    synth.Normalize(0.45f);
    return synth.samples();
}

// A low thump falling from 90 to 50 Hz, then a creak. The saw enters at 0.1 seconds, before the
// thump has ended, and climbs slowly while a 9 Hz vibrato of 3 percent makes it waver.
std::vector<float> Door() {
    Synth synth(0.7f);
    synth.Add({.wave = Wave::Sine,
               .duration = 0.25f,
               .fromHz = 90.0f,
               .toHz = 50.0f,
               .amplitude = 0.5f,
               .attack = 0.002f,
               .release = 0.2f});
    synth.Add({.wave = Wave::Saw,
               .start = 0.1f,
               .duration = 0.55f,
               .fromHz = 260.0f,
               .toHz = 380.0f,
               .amplitude = 0.12f,
               .attack = 0.1f,
               .release = 0.2f,
               .vibratoHz = 9.0f,
               .vibratoDepth = 0.03f});
    synth.Soften(0.5f);
    synth.Normalize(0.45f);
    return synth.samples();
}

// A sine sliding up one octave, from 280 to 560 Hz. The vibrato swings the pitch by 8 percent
// about five times in 0.35 seconds, which gives the springy wobble.
std::vector<float> Boing() {
    Synth synth(0.4f);
    synth.Add({.wave = Wave::Sine,
               .duration = 0.35f,
               .fromHz = 280.0f,
               .toHz = 560.0f,
               .amplitude = 0.4f,
               .attack = 0.005f,
               .release = 0.2f,
               .vibratoHz = 14.0f,
               .vibratoDepth = 0.08f});
    synth.Normalize(0.5f);
    return synth.samples();
}

// A short noise click, then a two-note bell at 0.07 seconds, just after the click has ended. The
// upper note is half as loud, and both fade over 0.45 of their 0.5 seconds, so they ring out
// instead of stopping.
std::vector<float> Register() {
    Synth synth(0.6f);
    synth.Add({.wave = Wave::Noise, .duration = 0.06f, .amplitude = 0.3f, .release = 0.05f});
    synth.Add({.wave = Wave::Sine,
               .start = 0.07f,
               .duration = 0.5f,
               .fromHz = 1568.0f,
               .toHz = 1568.0f,
               .amplitude = 0.3f,
               .release = 0.45f});
    synth.Add({.wave = Wave::Sine,
               .start = 0.07f,
               .duration = 0.5f,
               .fromHz = 2093.0f,
               .toHz = 2093.0f,
               .amplitude = 0.15f,
               .release = 0.45f});
    synth.Normalize(0.45f);
    return synth.samples();
}

MusicStyle Style(float bpm, int root, bool minor, std::vector<int> progression, Wave lead, std::uint32_t seed,
                 float density = 0.7f) {
    // The bass is fixed to a sine here, so the styles differ in tempo, key, chords, lead wave,
    // density and seed.
    return {.bpm = bpm,
            .rootNote = root,
            .minor = minor,
            .progression = std::move(progression),
            .lead = lead,
            .bass = Wave::Sine,
            .melodyDensity = density,
            .seed = seed};
}

ClipRecipe Music(std::string name, MusicStyle style) {
    // The lambda holds its own copy of the style, because the recipe is run after this call has
    // returned.
    return {"BGM", std::move(name), [style] { return MusicLoop::Render(style); }};
}

ClipRecipe Effect(std::string name, std::function<std::vector<float>()> make) {
    return {"SE", std::move(name), std::move(make)};
}

}  // namespace

// The names become the WAV file names, so renaming an entry renames its output file. In Style the
// first two numbers are tempo and root note, the list holds one chord per bar, and the number
// after the wave is the seed.
std::vector<ClipRecipe> SoundBank::All() {
    std::vector<ClipRecipe> clips = {
        Music("Bgm_Zoo", Style(120, 60, false, {0, 4, 5, 3}, Wave::Triangle, 11)),
        Music("Bgm_Tansaku_0", Style(112, 57, true, {0, 5, 2, 6}, Wave::Square, 21, 0.6f)),
        Music("Bgm_Tansaku_1", Style(118, 62, true, {0, 3, 6, 4}, Wave::Triangle, 22, 0.65f)),
        Music("Bgm_Tansaku_2", Style(124, 55, false, {0, 5, 3, 4}, Wave::Square, 23, 0.6f)),
        Music("Bgm_Tansaku_3", Style(130, 52, true, {0, 6, 5, 4}, Wave::Saw, 24, 0.7f)),
        Music("Bgm_Labo", Style(92, 57, true, {0, 5, 2, 6}, Wave::Sine, 31, 0.5f)),
        Music("Bgm_PlayerStory", Style(80, 65, false, {0, 3, 4, 0}, Wave::Sine, 41, 0.55f)),
        Music("Bgm_StoryTegami", Style(72, 62, false, {0, 5, 3, 4}, Wave::Triangle, 42, 0.45f)),
        Music("Bgm_Story", Style(86, 60, false, {5, 3, 0, 4}, Wave::Sine, 43, 0.5f)),
        Music("Bgm0", Style(100, 60, false, {0, 3, 4, 0}, Wave::Triangle, 51)),
        // The ending's music is started as an effect.
        Effect("Bgm_Ending",
               [] {
                   return MusicLoop::Render(Style(84, 60, false, {0, 5, 3, 4}, Wave::Triangle, 61, 0.6f));
               }),
        Effect("Btn", [] { return Sweep(Wave::Sine, 0.08f, 880.0f, 1320.0f); }),
        Effect("Poyon", Boing),
        Effect("Coin_Get",
               [] {
                   // A jump of five semitones, from 83 to 88.
                   return Notes({83, 88}, 0.07f, 0.18f, Wave::Sine);
               }),
        Effect("COIN_GET",
               [] {
                   // The same jump with a third note one octave above the first, played slightly
                   // faster.
                   return Notes({83, 88, 95}, 0.06f, 0.16f, Wave::Sine);
               }),
        Effect("Regi", Register),
        Effect("Esa", [] { return Sweep(Wave::Noise, 0.3f, 0.0f, 0.0f, 0.8f); }),
        Effect("Wareru", Crash),
        Effect("Torakku", [] { return Rumble(0.9f, 70.0f, 12.0f); }),
        Effect("Suiteki", [] { return Sweep(Wave::Sine, 0.15f, 500.0f, 1500.0f); }),
        Effect("Riza_Ok",
               [] {
                   // Climbs through a major chord; four steps of 0.13 plus hold and tail make 1.12
                   // seconds.
                   return Notes({67, 72, 76, 79}, 0.13f, 0.3f, Wave::Triangle, 0.3f);
               }),
        Effect("Riza_Ng",
               [] {
                   // Falls by two semitones at a time with a slower step, the opposite shape to
                   // the rising chord of Riza_Ok.
                   return Notes({64, 62, 60}, 0.22f, 0.35f, Wave::Triangle, 0.3f);
               }),
        Effect("Riza_End",
               [] {
                   return Notes({72, 76, 79, 84}, 0.1f, 0.35f, Wave::Triangle, 0.3f);
               }),
        Effect("Onigiri", Munch),
        Effect("New",
               [] {
                   return Notes({84, 88, 91, 96}, 0.06f, 0.15f, Wave::Sine);
               }),
        Effect("Nawahikiage", [] { return Rumble(0.8f, 180.0f, 18.0f); }),
        Effect("LevelUP",
               [] {
                   // Five rising chord notes on a square wave, for a harder sound than the
                   // triangle jingles above.
                   return Notes({72, 76, 79, 84, 88}, 0.09f, 0.3f, Wave::Square, 0.3f);
               }),
        Effect("Doriru1", [] { return Drill(0.25f, 120.0f); }),
        Effect("Doriru2", [] { return Drill(0.1f, 180.0f); }),
        Effect("Door", Door),
        Effect("CapselOpen", [] { return Whoosh(0.9f); }),
        Effect("Awa", Bubbles),
        Effect("Ad_Uriko",
               [] {
                   return Notes({79, 84}, 0.15f, 0.3f, Wave::Sine);
               }),
        Effect("Serifu1", [] { return Voice(520.0f); }),
        Effect("Serifu2", [] { return Voice(420.0f); }),
        Effect("Serifu3", [] { return Voice(680.0f); }),
    };
    return clips;
}

}  // namespace soundgen
