/*
 * Adapts the engine's generator and the shared shuffle to the Stage_Random interface; one
 * stateless object, built on first use, serves every caller.
 */
#include "stage/Stage_Random.h"

#include "engine/core/Random.h"
#include "foundation/MyFunction.h"

namespace {

class EngineStageRandom final : public Stage_Random {
  public:
    int Range(int min, int max) override { return engine::Random::Range(min, max); }
    void Shuffle(std::span<int> ary) override { MyFunction::ShuffleIntAry(ary); }
};

}  // namespace

Stage_Random& Stage_Random::Engine() {
    static EngineStageRandom random;
    return random;
}
