#include <benchmark/benchmark.h>

#include "bench/LateGame.h"
#include "engine/render/Graphics.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/SdlRenderer.h"

namespace {

// A returning player's start, as far as the machine's work goes: the engine and the scenes set up, the
// boot scene routing to the zoo, the zoo built, and its first frame drawn with every picture on it
// painted afresh. The router's pause and the fade are frames the game waits through; they are stepped
// here without drawing, so the figure is the work a start costs, not the time it is shown.
void BM_ReturningPlayerStartToZooDrawn(benchmark::State& state) {
    for (auto _ : state) {
        engine::PaintedPictures::Get().Clear();
        bench::LateGame late;
        auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
        engine::Graphics::SetRenderer(renderer.get());
        engine::Graphics::RenderFrame();
        engine::Graphics::SetRenderer(nullptr);
    }
}
BENCHMARK(BM_ReturningPlayerStartToZooDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
