#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"

namespace {

// One encrypted, atomic write of the save record, as every scene change makes.
void BM_Save(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    {
        engine::testing::HeadlessGame game;  // its own data folder, removed afterwards
        SaveData& save = SaveData::Instance();
        for (auto _ : state) {
            ++save.My_Coin;
            save.Save();
        }
    }
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

}  // namespace
