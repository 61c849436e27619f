/*
 * Draws a frame in a fixed order: the world once per camera, then the registered layers on top,
 * then an optional capture. The renderer and the layers live in one shared state, and without a
 * renderer no frame is drawn. Each camera draws the same sorted sprite list, clipped to its own
 * viewport.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct LayerEntry {
    int order;
    Graphics::Layer draw;
};

struct State {
    // Not owned: nothing here deletes it, so it must be replaced or set to null before the
    // renderer is destroyed.
    Renderer* renderer = nullptr;
    std::vector<LayerEntry> layers;
};

State& GetState() {
    static State state;
    return state;
}

void DrawWorld(Renderer& renderer) {
    // Kept between frames so that a frame makes no new lists.
    static std::vector<Camera*> cameras;
    static std::vector<SpriteRenderer*> sprites;
    // Objects from the last frame may be gone, so the old pointers are dropped before anything
    // reads them; clear keeps the memory for reuse.
    cameras.clear();
    sprites.clear();
    GameObject::ForEachObjectOfType<Camera>([](Camera& camera) {
        if (camera.isActiveAndEnabled()) cameras.push_back(&camera);
    });
    // Lower depth draws first, so higher depth ends on top; a stable sort keeps equal depths in
    // the order visited.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Only the world is skipped; DrawFrame still draws the layers.
    if (cameras.empty()) return;

    GameObject::ForEachObjectOfType<SpriteRenderer>([](SpriteRenderer& sprite) {
        if (sprite.isActiveAndEnabled()) sprites.push_back(&sprite);
    });
    // Within one sortingOrder the larger z goes first, because cameras look along +z: a sprite at
    // z 10 is drawn before one at z 2, which then covers it.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().position().z > b->transform().position().z;
    });

    for (const Camera* camera : cameras) {
        const Rect view = camera->pixelRect();
        // Skipped before PushClip, so each push still meets its PopClip.
        if (view.width <= 0.0f || view.height <= 0.0f) continue;
        renderer.PushClip(view);
        if (camera->clearFlags == CameraClear::SolidColor) {
            Color background = camera->backgroundColor;
            // A see-through background would let earlier cameras show through the clear.
            background.a = 1.0f;
            renderer.FillRect(view, background);
        }
        for (const SpriteRenderer* sprite : sprites)
            sprite->Draw(renderer, *camera);
        renderer.PopClip();
    }
}

}  // namespace

void Graphics::SetRenderer(Renderer* renderer) {
    GetState().renderer = renderer;
}
Renderer* Graphics::renderer() {
    return GetState().renderer;
}

void Graphics::AddLayer(int order, Layer layer) {
    State& state = GetState();
    state.layers.push_back({order, std::move(layer)});
    // Equal orders keep the order they were added in: 10, 0, 10 draws as 0, first 10, second 10.
    std::stable_sort(state.layers.begin(), state.layers.end(),
                     [](const LayerEntry& a, const LayerEntry& b) { return a.order < b.order; });
}

namespace {

bool DrawFrame(std::unique_ptr<Texture>* capture) {
    State& state = GetState();
    if (!state.renderer) return false;
    Renderer& renderer = *state.renderer;
    renderer.BeginFrame(Color::black());
    DrawWorld(renderer);
    // A layer may add or remove layers while drawing; draw from a copy.
    const std::vector<LayerEntry> layers = state.layers;
    for (const LayerEntry& layer : layers)
        layer.draw(renderer);
    // Taken after the last layer has drawn and before EndFrame closes the frame.
    if (capture) *capture = renderer.Capture();
    renderer.EndFrame();
    return true;
}

}  // namespace

bool Graphics::RenderFrame() {
    return DrawFrame(nullptr);
}

std::unique_ptr<Texture> Graphics::RenderAndCapture() {
    std::unique_ptr<Texture> shot;
    // The result needs no test: without a renderer shot stays null, and that is what the caller
    // gets.
    DrawFrame(&shot);
    return shot;
}

}  // namespace engine
