#include <benchmark/benchmark.h>

#include "bench/LateGame.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kMainPage = 0;
constexpr int kAreaPage = 2;
constexpr int kFramesAMinute = 3600;

// A frame of the zoo late in the game on one page, optionally drawn by the software renderer,
// after `warmFrames` frames on that page.
void ZooFrames(benchmark::State& state, int page, bool drawn, int warmFrames = 0) {
    bench::LateGame late;
    if (!late.ShowPage(page)) {
        state.SkipWithError("the zoo did not rest on the page");
        return;
    }
    late.game->Step(warmFrames);
    auto renderer = drawn ? engine::SdlRenderer::Offscreen(640, 1136) : nullptr;
    engine::Graphics::SetRenderer(renderer.get());
    for (auto _ : state) {
        late.game->Step();
        if (drawn) engine::Graphics::RenderFrame();
    }
    engine::Graphics::SetRenderer(nullptr);
}

void BM_ZooMainPageHeadlessFrame(benchmark::State& state) {
    ZooFrames(state, kMainPage, false);
}
BENCHMARK(BM_ZooMainPageHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_ZooAreaPageHeadlessFrame(benchmark::State& state) {
    ZooFrames(state, kAreaPage, false);
}
BENCHMARK(BM_ZooAreaPageHeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same page ten minutes on: coins have flown, pens have run empty and the keeper has come;
// a frame must cost no more for the frames that came before it.
void BM_ZooAreaPageHeadlessFrameAfterLongRun(benchmark::State& state) {
    ZooFrames(state, kAreaPage, false, 10 * kFramesAMinute);
}
BENCHMARK(BM_ZooAreaPageHeadlessFrameAfterLongRun)->Unit(benchmark::kMicrosecond);

void BM_ZooMainPageSoftwareRenderedFrame(benchmark::State& state) {
    ZooFrames(state, kMainPage, true);
}
BENCHMARK(BM_ZooMainPageSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_ZooAreaPageSoftwareRenderedFrame(benchmark::State& state) {
    ZooFrames(state, kAreaPage, true);
}
BENCHMARK(BM_ZooAreaPageSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

// A frame of the laboratory with all three capsules counting down.
void LaboFrames(benchmark::State& state, bool drawn) {
    bench::LateGame late;
    late.EnterLabo();
    auto renderer = drawn ? engine::SdlRenderer::Offscreen(640, 1136) : nullptr;
    engine::Graphics::SetRenderer(renderer.get());
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesAMinute == 0) bench::LateGame::PushThawsBack();
        late.game->Step();
        if (drawn) engine::Graphics::RenderFrame();
    }
    engine::Graphics::SetRenderer(nullptr);
}

void BM_LaboThawingHeadlessFrame(benchmark::State& state) {
    LaboFrames(state, false);
}
BENCHMARK(BM_LaboThawingHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_LaboThawingSoftwareRenderedFrame(benchmark::State& state) {
    LaboFrames(state, true);
}
BENCHMARK(BM_LaboThawingSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
