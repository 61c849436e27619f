#pragma once

#include <functional>
#include <memory>

namespace engine {

class Renderer;
class Texture;

// Draws a frame onto the backend's renderer: the world through every camera (by depth), then the
// layers above it (UI canvases, the debug GUI) by their order. Without a renderer nothing is
// drawn, which is how headless runs skip drawing until a screenshot is due.
class Graphics {
  public:
    using Layer = std::function<void(Renderer&)>;

    static void SetRenderer(Renderer* renderer);
    static Renderer* renderer();

    // Layers live for the process (they survive Engine::Reset).
    static void AddLayer(int order, Layer layer);

    // False when there is no renderer.
    static bool RenderFrame();
    // Draws a frame and reads it back before it is presented (a window's back buffer is only
    // defined then); null without a renderer.
    static std::unique_ptr<Texture> RenderAndCapture();
};

}  // namespace engine
