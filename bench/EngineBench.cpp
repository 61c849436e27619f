/*
 * Measures three costs on one synthetic scene: a stepped frame, a stepped frame that is also drawn
 * in software, and a message sent by name. Each benchmark gets its own game from BusyGame, which
 * registers BuildBusyScene and names it as the scene to run. Building the game, the renderer and
 * the message target stays outside the timed loops. BusyGame also turns logging off for the
 * process.
 */
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Something that does a little every frame, as the game's cells and coins do.
class Drifter : public Component {
  public:
    // Scaling by deltaTime makes the drift 0.1 units per second whatever the frame length; a frame
    // of 1/60 s moves the object about 0.0017 units.
    void Update() override { transform().localPosition.y -= 0.1f * Time::deltaTime(); }
};

// A receiver of the stage's most frequent message.
class Block : public Component {
  public:
    // The bound string has to match the one BM_SendMessageByName sends, since nothing but the text
    // links them.
    static void Methods(MethodTable<Block>& table) { table.Bind("Message_Break", &Block::Message_Break); }
    int hits = 0;
    void Message_Break(int power) { hits += power; }
};

// 1,000 world objects (sprites that move) and 300 UI elements: 100 buttons with an image and a
// label each.
void BuildBusyScene(Scene&) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().localPosition = {0, 0, -10};
    eye->AddComponent<Camera>()->orthographicSize = 5.68f;
    for (int i = 0; i < 1000; ++i) {
        GameObject* cell = GameObject::Create(fmt::format("Ice_{}", i));
        // Integer division and remainder lay out 10 columns and 100 rows. For i = 437 the column
        // is 7 and the row 43, giving x = -3 + 4.2 = 1.2 and y = 5 - 21.5 = -16.5.
        cell->transform().localPosition = {-3.0f + 0.6f * static_cast<float>(i % 10),
                                           5.0f - 0.5f * static_cast<float>(i / 10), 0};
        cell->AddComponent<SpriteRenderer>(fmt::format("Ice_{}", i % 9), Vector2(0.55f, 0.45f));
        cell->AddComponent<Drifter>();
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        GameObject* row = GameObject::Create(fmt::format("Btn_{}", i), canvas);
        // Five columns by twenty rows: i = 37 is column 2, row 7, at (0, 150). The spacing of 120
        // by 50 exceeds the button size of 110 by 44, so neighbours do not overlap.
        RectTransform::Add(
            row, {-240.0f + 120.0f * static_cast<float>(i % 5), 500.0f - 50.0f * static_cast<float>(i / 5)},
            {110, 44});
        row->AddComponent<Image>("Btn_Panel");
        row->AddComponent<Button>()->AddListener([] {});
        GameObject* label = GameObject::Create("Text", row);
        RectTransform::Add(label, {0, 0}, {100, 40});
        label->AddComponent<Text>(fmt::format("Item {}", i), 18);
    }
}

std::unique_ptr<testing::HeadlessGame> BusyGame() {
    Log::SetEnabled(false);
    return std::make_unique<testing::HeadlessGame>(testing::HeadlessOptions{
        .scene = "Busy", .registerScenes = [] { SceneManager::RegisterScene("Busy", BuildBusyScene); }});
}

void BM_HeadlessFrame(benchmark::State& state) {
    auto game = BusyGame();
    for (auto _ : state)
        game->Step();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_SoftwareRenderedFrame(benchmark::State& state) {
    auto game = BusyGame();
    auto renderer = SdlRenderer::Offscreen(640, 1136);
    Graphics::SetRenderer(renderer.get());
    for (auto _ : state) {
        game->Step();
        Graphics::RenderFrame();
    }
    // Graphics was given a raw pointer while the local unique_ptr owns the renderer. Clearing it
    // here keeps Graphics from holding a dangling pointer once the function returns.
    Graphics::SetRenderer(nullptr);
}
BENCHMARK(BM_SoftwareRenderedFrame)->Unit(benchmark::kMicrosecond);

void BM_SendMessageByName(benchmark::State& state) {
    auto game = BusyGame();
    GameObject* target = GameObject::Create("Target");
    // Two components that do not bind the message share the object with Block, so the send is
    // measured on a mixed object and not on a lone receiver.
    target->AddComponent<Drifter>();
    target->AddComponent<SpriteRenderer>("Ice_0");
    auto* block = target->AddComponent<Block>();
    game->Step();
    for (auto _ : state)
        target->SendMessage("Message_Break", 1, SendMessageOptions::DontRequireReceiver);
    // Makes the counter's final value observable, so the optimiser cannot drop the work that
    // produced it.
    benchmark::DoNotOptimize(block->hits);
}
BENCHMARK(BM_SendMessageByName);

}  // namespace
