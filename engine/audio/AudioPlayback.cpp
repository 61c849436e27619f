/*
 * Tracks a play position as a small state machine that Advance moves on. Pausing keeps the
 * position, while stopping or replaying resets it to 0.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioPlayback::Play(float length) {
    state_ = State::Playing;
    length_ = std::max(length, 0.0f);
    position_ = 0.0f;
}

void AudioPlayback::Stop() {
    state_ = State::Stopped;
    position_ = 0.0f;
}

void AudioPlayback::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioPlayback::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

bool AudioPlayback::Advance(float seconds, float pitch, bool loop) {
    if (state_ != State::Playing) return false;
    // An empty clip would loop forever in no time at all: it simply ends.
    if (length_ <= 0.0f) {
        Stop();
        return true;
    }
    // Time never runs backwards here: negative seconds count as 0 and a negative pitch moves the
    // head forwards.
    position_ += std::max(seconds, 0.0f) * std::abs(pitch);
    if (position_ < length_) return false;
    if (loop) {
        // Keeps the overshoot so loops stay in time: 2.5 s into a 2 s clip becomes 0.5 s.
        position_ = std::fmod(position_, length_);
        return false;
    }
    Stop();
    return true;
}

}  // namespace engine
