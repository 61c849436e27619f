#pragma once

namespace engine {

// Plugs the UI into the frame loop (pointer routing after input) and into drawing (canvases over
// the world). Backends and test fixtures call Install once; later calls do nothing.
class UiSystem {
  public:
    static constexpr int kCanvasLayer = 0;
    static void Install();
};

}  // namespace engine
