/*
 * Registers pointer processing, its reset and canvas drawing with the engine.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

void UiSystem::Install() {
    // The initializer of a local static runs once, so repeated calls cannot register the hooks
    // twice.
    static const bool installed = [] {
        Engine::AddHook(FramePhase::AfterInput, [] { EventSystem::Process(); });
        Engine::AddResetHook([] { EventSystem::Reset(); });
        Graphics::AddLayer(kCanvasLayer, [](Renderer& renderer) { UiTree::Draw(renderer); });
        return true;
    }();
    (void)installed;
}

}  // namespace engine
