#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// SDL's dummy display has no accelerated renderer, like a machine without a graphics card.
class SoftwareWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The window's pixel at (x, y) from the top-left, as 0xRRGGBB.
    std::uint32_t Shown(int x, int y) const {
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        std::uint32_t pixel = 0;
        SDL_ConvertPixels(1, 1, screen->format->format,
                          static_cast<std::uint8_t*>(screen->pixels) + y * screen->pitch +
                              x * screen->format->BytesPerPixel,
                          screen->pitch, SDL_PIXELFORMAT_RGB888, &pixel, 4);
        return pixel & 0xFFFFFFu;
    }
    void DrawSplit() {
        const Vector2 size = renderer_->size();
        renderer_->BeginFrame(Color::From255(0, 0, 255));
        renderer_->FillRect(Rect(0, 0, size.x / 2, size.y), Color::From255(255, 0, 0));
        renderer_->EndFrame();
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// Each frame reaches the window, and the drawing follows the window when it is resized.
TEST_F(SoftwareWindowTest, FramesAreCopiedIntoTheWindowAtItsSize) {
    renderer_ = SdlRenderer::ForWindow(window_);
    ASSERT_NE(renderer_, nullptr);
    EXPECT_EQ(renderer_->size(), Vector2(64, 48));
    DrawSplit();
    EXPECT_EQ(Shown(5, 5), 0xFF0000u);
    EXPECT_EQ(Shown(60, 40), 0x0000FFu);

    SDL_SetWindowSize(window_, 100, 80);
    DrawSplit();
    EXPECT_EQ(renderer_->size(), Vector2(100, 80));
    EXPECT_EQ(Shown(45, 70), 0xFF0000u);
    EXPECT_EQ(Shown(55, 70), 0x0000FFu);
    auto shot = renderer_->Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 100);
    EXPECT_EQ(shot->GetPixel(90, 10), Color::From255(0, 0, 255));
}

}  // namespace
}  // namespace engine
