/*
 * Draws the engine's y-up rectangles and textures through SDL, either straight to a window or into
 * a software surface that may then be copied to one. In software, fills write to the surface
 * directly while textures go through SDL's queue, so the queue is flushed before each direct write
 * to keep the drawing order. A frame runs from BeginFrame, which settles the size and clears the
 * clips, to EndFrame, which presents and releases stale uploads. Textures are uploaded on first
 * use and again when their revision changes.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SurfaceFill.h"

namespace engine {

namespace {

// Uploads nobody drew for this many frames are released (text that changed, closed screens).
constexpr int kUnusedFramesBeforeRelease = 120;

// Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::uint32_t ToArgb(Color color) {
    return (std::uint32_t{ToByte(color.a)} << 24) | (std::uint32_t{ToByte(color.r)} << 16) |
           (std::uint32_t{ToByte(color.g)} << 8) | ToByte(color.b);
}

// Gives an all-zero rectangle on a miss, so callers need only test the width and height.
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&a, &b, &both)) return {};
    return both;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    // SDL takes the scale quality from this hint when a texture is created, so it is set before
    // any upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer) return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
    // No graphics card: frames are drawn as offscreen (our own fills, textures in the surface's
    // format) and copied into the window.
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    auto software = Offscreen(w, h);
    if (!software) {
        Log::Error("Renderer: no renderer for the window");
        return nullptr;
    }
    Log::Info("Renderer: no accelerated renderer; frames are drawn in software");
    // A set window_ is what makes size, BeginFrame and EndFrame follow and feed the window. The
    // renderer does not own it.
    software->window_ = window;
    return software;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    // A minimised or empty window can report zero; at least one pixel each way keeps the surface
    // valid.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Log::Error(fmt::format("Renderer: no offscreen surface: {}", SDL_GetError()));
        return nullptr;
    }
    // Copied as it is when a window shows it.
    SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    if (!renderer) {
        Log::Error(fmt::format("Renderer: no software renderer: {}", SDL_GetError()));
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, std::move(target)));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SurfacePtr target)
    : renderer_(renderer), target_(std::move(target)) {
    // Covers the whole surface from the start, since direct fills are limited by clipBox_ and not
    // by SDL's clip.
    if (target_) clipBox_ = {0, 0, target_->w, target_->h};
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to their SDL renderer and must go before it. The target surface, a member,
    // is freed after this body, so it outlives the renderer that draws into it.
    for (auto& [id, uploaded] : uploads_)
        SDL_DestroyTexture(uploaded.texture);
    SDL_DestroyRenderer(renderer_);
}

Vector2 SdlRenderer::size() const {
    int w = 0;
    int h = 0;
    // A software-drawn window's next frame takes the window's size (see FollowWindowSize).
    if (window_) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
    }
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// A software-drawn window that changed size gets a new surface (and so new uploads) of its size.
void SdlRenderer::FollowWindowSize() {
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w == target_->w && h == target_->h) return;
    // The new surface and renderer are both made before anything old is released, so on failure
    // the frame goes on at the former size.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
    if (!renderer) {
        Log::Error(fmt::format("Renderer: cannot follow the window to {} x {}: {}", w, h, SDL_GetError()));
        return;
    }
    SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
    // The uploads belong to the old renderer and cannot be used with the new one. That renderer in
    // turn must go before its surface is replaced below.
    for (auto& [id, uploaded] : uploads_)
        SDL_DestroyTexture(uploaded.texture);
    uploads_.clear();
    SDL_DestroyRenderer(renderer_);
    renderer_ = renderer;
    target_ = std::move(target);
}

// The size of the surface being drawn, which stays fixed within a frame even if the window is
// resized meanwhile. Flipping y by size() instead could shift the rest of the frame.
Vector2 SdlRenderer::DrawnSize() const {
    if (target_) return {static_cast<float>(target_->w), static_cast<float>(target_->h)};
    return size();
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    // Must come before ApplyClip, which takes clipBox_ from the new surface's size.
    if (window_) FollowWindowSize();
    clips_.clear();
    ApplyClip();
    if (target_) {
        // Anything still queued in SDL would otherwise be drawn over the cleared surface later.
        SDL_RenderFlush(renderer_);
        SurfaceFill::Fill(*target_, clipBox_, ToArgb(clear));
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::FillRect(const Rect& area, Color color) {
    if (color.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
    const float height = DrawnSize().y;
    // SDL wants the top edge measured downwards: on a target 600 high, an area at y 10 with height
    // 20 has yMax 30 and starts at 570.
    const SDL_FRect box{area.x, height - area.yMax(), area.width, area.height};
    // Most fills are opaque: a plain fill is many times cheaper than a blended one in software.
    const std::uint8_t alpha = ToByte(color.a);
    if (target_) {
        FillTarget(box, color);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    SDL_RenderFillRectF(renderer_, &box);
}

// The offscreen surface is filled here rather than by SDL (see SurfaceFill), on the pixels SDL's
// software renderer would cover: corners truncated, at least one pixel each way.
void SdlRenderer::FillTarget(const SDL_FRect& box, Color color) {
    // For example, a box at (10.7, 4.2) of 0.4 x 3.9 covers one column at x 10 and three rows from
    // y 4.
    const SDL_Rect pixels{static_cast<int>(box.x), static_cast<int>(box.y),
                          std::max(static_cast<int>(box.w), 1), std::max(static_cast<int>(box.h), 1)};
    const SDL_Rect area = Overlap(pixels, clipBox_);
    if (area.w <= 0 || area.h <= 0) return;
    // Textures drawn earlier may still wait in SDL's queue; they must land first or they would
    // cover this fill.
    SDL_RenderFlush(renderer_);
    const std::uint8_t alpha = ToByte(color.a);
    if (alpha == 255) {
        SurfaceFill::Fill(*target_, area, ToArgb(color));
    } else {
        SurfaceFill::Blend(*target_, area, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    }
}

namespace {

// Reports true only when every pixel has full alpha. Null surfaces, other pixel sizes and formats
// without an alpha mask give false, which merely leaves the texture blended.
bool EveryPixelOpaque(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::uint32_t mask = surface->format->Amask;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

// Returns the SDL texture for the current revision, creating it when needed. Marking the frame
// here is what keeps an upload alive in EndFrame. After a failure the entry holds no texture, so
// the next draw tries again.
SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    Uploaded& entry = uploads_[texture.id()];
    entry.lastUsedFrame = frame_;
    if (entry.texture && entry.revision == texture.revision()) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    // Offscreen, a texture in the target's own format blits through SDL's fast path.
    SurfacePtr converted;
    if (target_) converted.reset(SDL_ConvertSurfaceFormat(texture.surface(), target_->format->format, 0));
    // If the conversion failed, the original surface is uploaded and SDL handles its format.
    entry.texture = SDL_CreateTextureFromSurface(renderer_, converted ? converted.get() : texture.surface());
    entry.revision = texture.revision();
    if (!entry.texture) {
        Log::Error(fmt::format("Renderer: could not upload a texture: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    // Scanned once per upload, and only for software drawing; with an accelerated renderer the
    // flag stays false and textures are blended.
    entry.opaque = target_ && EveryPixelOpaque(texture.surface());
    return entry.texture;
}

void SdlRenderer::DrawTexture(const Texture& texture, const Rect& source, const Rect& destination, Color tint,
                              Flip flip, float rotationDegrees) {
    if (texture.empty() || tint.a <= 0.0f || destination.width <= 0.0f || destination.height <= 0.0f) return;
    SDL_Texture* uploaded = Upload(texture);
    if (!uploaded) return;
    const float height = DrawnSize().y;
    // The source is flipped within the texture, not the target: in a texture 64 high, a source at
    // y 0 with height 16 starts at row 48.
    const SDL_Rect from{static_cast<int>(std::lround(source.x)),
                        static_cast<int>(std::lround(static_cast<float>(texture.height()) - source.yMax())),
                        static_cast<int>(std::lround(source.width)),
                        static_cast<int>(std::lround(source.height))};
    SDL_FRect to{destination.x, height - destination.yMax(), destination.width, destination.height};
    // A picture painted a pixel larger or smaller than it is drawn goes on unscaled, centred: the pixel
    // cannot be seen, and an unscaled copy costs a software frame a fraction of a scaled one.
    if (rotationDegrees == 0.0f && std::abs(to.w - static_cast<float>(from.w)) <= 1.0f &&
        std::abs(to.h - static_cast<float>(from.h)) <= 1.0f) {
        // A 100-pixel source drawn 101 wide at x 10 lands at round(10.5) = 11, still 100 wide.
        // Whole coordinates matter as much as the equal size for a plain copy.
        to.x = std::round(to.x + (to.w - static_cast<float>(from.w)) / 2.0f);
        to.y = std::round(to.y + (to.h - static_cast<float>(from.h)) / 2.0f);
        to.w = static_cast<float>(from.w);
        to.h = static_cast<float>(from.h);
    }
    // Colour, alpha and blend mode are stored on the SDL texture and would carry over from its
    // previous draw, so each draw sets them all.
    SDL_SetTextureColorMod(uploaded, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(uploaded, ToByte(tint.a));
    SDL_SetTextureBlendMode(
        uploaded, uploads_[texture.id()].opaque && tint.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flags = static_cast<int>(flip);
    SDL_RendererFlip sdlFlip = SDL_FLIP_NONE;
    if (flags & static_cast<int>(Flip::Horizontal))
        sdlFlip = static_cast<SDL_RendererFlip>(sdlFlip | SDL_FLIP_HORIZONTAL);
    if (flags & static_cast<int>(Flip::Vertical))
        sdlFlip = static_cast<SDL_RendererFlip>(sdlFlip | SDL_FLIP_VERTICAL);
    // The engine turns counter-clockwise with y up; SDL turns clockwise with y down.
    if (rotationDegrees == 0.0f && sdlFlip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, uploaded, &from, &to);  // the software renderer's fast path
    else
        SDL_RenderCopyExF(renderer_, uploaded, &from, &to, -rotationDegrees, nullptr, sdlFlip);
}

void SdlRenderer::PushClip(const Rect& area) {
    // Stores the running intersection, so the last entry alone is the whole clip and popping
    // restores the enclosing one: 0 to 100, then 50 to 150, leaves 50 to 100.
    clips_.push_back(clips_.empty() ? area : Renderer::Intersect(clips_.back(), area));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        Log::Warning("Renderer: a clip was popped that was never pushed");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

// Brings SDL's clip and, in software, clipBox_ in line with the top of the stack. Both must agree,
// because textures obey the first and direct fills the second.
void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (target_) clipBox_ = {0, 0, target_->w, target_->h};
        return;
    }
    const Rect& clip = clips_.back();
    const float height = DrawnSize().y;
    // Edges go outwards, so partly covered pixels stay visible: 10.3 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(clip.xMin()));
    const int x1 = static_cast<int>(std::ceil(clip.xMax()));
    const int top = static_cast<int>(std::floor(height - clip.yMax()));
    const int bottom = static_cast<int>(std::ceil(height - clip.yMin()));
    // An empty clip must hide everything; SDL reads a zero-sized one as "no clip".
    const SDL_Rect box{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
    if (box.w == 0 || box.h == 0) {
        // One pixel outside the target lets nothing through, while the zero clipBox_ makes
        // FillTarget return early.
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
        clipBox_ = {};
        return;
    }
    SDL_RenderSetClipRect(renderer_, &box);
    // Trimmed to the surface because SurfaceFill is handed this area to write pixels directly.
    if (target_) clipBox_ = Overlap(box, {0, 0, target_->w, target_->h});
}

void SdlRenderer::EndFrame() {
    // Presenting also runs the queued drawing, so it must come before the surface is copied to the
    // window.
    SDL_RenderPresent(renderer_);
    if (window_) PresentToWindow();
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // A texture last drawn in frame 10 is released at the end of frame 131, the first with a
        // difference above 120.
        if (frame_ - it->second.lastUsedFrame > kUnusedFramesBeforeRelease) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::PresentToWindow() {
    // Asked for every frame, because SDL's window surface becomes invalid when the window is
    // resized.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || SDL_BlitSurface(target_.get(), nullptr, screen, nullptr) != 0 ||
        SDL_UpdateWindowSurface(window_) != 0) {
        Log::Error(fmt::format("Renderer: the frame could not be shown: {}", SDL_GetError()));
    }
}

void SdlRenderer::SetVSync(bool on) {
    // A software target has no vertical sync to switch, and an unchanged setting needs no call.
    if (target_ || on == vSync_) return;
    vSync_ = on;
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0)
        Log::Warning(fmt::format("Renderer: vertical sync cannot be switched {}: {}", on ? "on" : "off",
                                 SDL_GetError()));
}

std::unique_ptr<Texture> SdlRenderer::Capture() {
    const Vector2 extent = DrawnSize();
    // Sized by what was drawn, not by the window, which may have changed since. RGBA32 means the
    // bytes R, G, B, A in memory on any byte order.
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(extent.x),
                                                     static_cast<int>(extent.y), 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) !=
        0) {
        Log::Error(fmt::format("Renderer: could not read the screen: {}", SDL_GetError()));
        return nullptr;
    }
    return std::make_unique<Texture>(std::move(pixels));
}

}  // namespace engine
