#pragma once

namespace engine {

// The play head of one audio source, kept in real time by the engine whether or not a device plays
// it, so that isPlaying and the end of a clip are the same with and without sound.
class AudioPlayback {
  public:
    enum class State { Stopped, Playing, Paused };

    void Play(float length);
    void Stop();
    void Pause();
    void UnPause();

    // Moves the head on by seconds × pitch; true when a one-shot play reached its end in this call.
    bool Advance(float seconds, float pitch, bool loop);

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    float time() const { return position_; }
    float length() const { return length_; }

  private:
    State state_ = State::Stopped;
    float length_ = 0.0f;
    float position_ = 0.0f;
};

}  // namespace engine
