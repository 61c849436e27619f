#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The renderer on SDL's 2D API, either into a window or into an offscreen software surface
// (screenshots and headless runs: no display needed). A window without an accelerated renderer is
// drawn as offscreen and each frame copied into it. Textures are uploaded on first use and dropped
// when they have not been drawn for a while.
class SdlRenderer final : public Renderer {
  public:
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    Vector2 size() const override;
    void BeginFrame(Color clear) override;
    void FillRect(const Rect& area, Color color) override;
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& destination, Color tint,
                     Flip flip = Flip::None, float rotationDegrees = 0.0f) override;
    using Renderer::DrawTexture;
    void PushClip(const Rect& area) override;
    void PopClip() override;
    void EndFrame() override;
    std::unique_ptr<Texture> Capture() override;

    // Whether presenting a frame waits for the display's vertical sync (on when the window opens).
    // A software-drawn window has no sync to wait for.
    void SetVSync(bool on);

  private:
    SdlRenderer(SDL_Renderer* renderer, SurfacePtr target);
    SDL_Texture* Upload(const Texture& texture);
    void ApplyClip();
    void FillTarget(const SDL_FRect& box, Color color);
    void FollowWindowSize();
    // The pixels of the surface drawn into now.
    Vector2 DrawnSize() const;
    void PresentToWindow();

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
        int lastUsedFrame = 0;
        bool opaque = false;  // every pixel: copied without blending unless the tint fades it
    };
    SDL_Renderer* renderer_;
    SurfacePtr target_;             // the offscreen surface; null for an accelerated window
    SDL_Window* window_ = nullptr;  // the window a software-drawn frame is copied into
    std::unordered_map<std::uint64_t, Uploaded> uploads_;
    std::vector<Rect> clips_;
    SDL_Rect clipBox_{};  // the offscreen surface's pixels that drawing may touch now
    int frame_ = 0;
    bool vSync_ = true;
};

}  // namespace engine
