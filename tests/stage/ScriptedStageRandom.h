#pragma once

#include "stage/Stage_Random.h"

#include <algorithm>
#include <deque>
#include <random>
#include <utility>

namespace stagetest {

// Range answers the scripted values in order (clamped into the asked range), then the lowest
// value; shuffles leave the order alone, so every cell of a run can be predicted.
class ScriptedStageRandom : public Stage_Random {
  public:
    explicit ScriptedStageRandom(std::deque<int> values = {}) : _values(std::move(values)) {}
    int Range(int min, int max) override {
        if (_values.empty()) return min;
        const int value = _values.front();
        _values.pop_front();
        return std::clamp(value, min, std::max(min, max - 1));
    }
    void Shuffle(std::span<int>) override {}

  private:
    std::deque<int> _values;
};

// A seeded source that really shuffles, for properties that must hold for every run.
class SeededStageRandom : public Stage_Random {
  public:
    explicit SeededStageRandom(unsigned seed) : _engine(seed) {}
    int Range(int min, int max) override {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(_engine);
    }
    void Shuffle(std::span<int> ary) override { std::shuffle(ary.begin(), ary.end(), _engine); }

  private:
    std::mt19937 _engine;
};

}  // namespace stagetest
