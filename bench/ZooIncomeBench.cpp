#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "zoo/Rieki_Manager.h"

namespace {

// The zoo with all four areas open and all 100 animals fed and in their pens: the real-time pass
// runs over every one of them each frame.
void BM_ZooRealTimePass100Animals(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::testing::HeadlessOptions options;
    options.registerScenes = scenes::RegisterAllScenes;
    auto game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
    SaveData& save = SaveData::Instance();
    save.Flg = true;
    save.Stage_Open = 3;
    save.Tyuto_Kobetu[2] = true;
    const std::array counts{&save.Book0_Zoo_Cnt, &save.Book1_Zoo_Cnt, &save.Book2_Zoo_Cnt,
                            &save.Book3_Zoo_Cnt};
    for (auto* area : counts)
        area->fill(1);
    engine::SceneManager::LoadScene("Zoo");
    game->StepSeconds(0.5f);  // past the first offline pass, which stamps every animal
    auto* income = engine::GameObject::FindObjectOfType<Rieki_Manager>();
    if (!income || !income->_old_time_chk) {
        state.SkipWithError("the zoo did not start its income");
        return;
    }
    for (auto _ : state)
        income->real_time_cnt();
    state.SetItemsProcessed(state.iterations() * 100);
    game.reset();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ZooRealTimePass100Animals)->Unit(benchmark::kMicrosecond);

}  // namespace
