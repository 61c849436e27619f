#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BusyStage.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace {

void BM_StageHeadlessFrame(benchmark::State& state) {
    bench::BusyStage stage;
    for (auto _ : state)
        stage.game->Step();
}
BENCHMARK(BM_StageHeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same field after a long run: a frame must cost no more for the frames that came before it.
void BM_StageHeadlessFrameAfterLongRun(benchmark::State& state) {
    bench::BusyStage stage;
    stage.game->Step(3000);
    for (auto _ : state)
        stage.game->Step();
}
BENCHMARK(BM_StageHeadlessFrameAfterLongRun)->Unit(benchmark::kMicrosecond);

void BM_StageSoftwareRenderedFrame(benchmark::State& state) {
    bench::BusyStage stage;
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    engine::Graphics::SetRenderer(renderer.get());
    for (auto _ : state) {
        stage.game->Step();
        engine::Graphics::RenderFrame();
    }
    engine::Graphics::SetRenderer(nullptr);
}
BENCHMARK(BM_StageSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

// Drawing the frame and writing it as a PNG, as --screenshot does.
void BM_StageScreenshot(benchmark::State& state) {
    bench::BusyStage stage;
    const std::filesystem::path file = stage.game->dataDir() / "shot.png";
    for (auto _ : state)
        benchmark::DoNotOptimize(stage.game->Screenshot(file));
}
BENCHMARK(BM_StageScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
