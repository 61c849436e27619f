/*
 * Turns a name and a wanted size into a cached texture. A lookup first drops everything if the set
 * of painters has changed, then searches by name, size step and flip; a miss runs the painter on a
 * Cairo surface, converts the pixels and files the result. The map owns the textures, while a list
 * of pointers to the map's keys holds the order of use, so the two must change together. A
 * returned texture lasts only until its entry is evicted or the cache is cleared.
 */
#include "engine/render/PaintedPictures.h"

#include <SDL.h>
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/PicturePainters.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// About 32 MB of painted pixels: every screen's pictures at a large window, with room to spare.
constexpr std::uint64_t kPixelBudget = 8u * 1024u * 1024u;
constexpr int kLargestSide = 2048;
// Eight steps an octave: a picture is blitted down by at most 9 %.
constexpr double kStepsPerOctave = 8.0;

// Rounds a side up to a rung of 4 * 2^(n/8), then to whole pixels: 100 gives n = 38 and 107.6, so
// 108. The 1e-9 keeps a side that sits exactly on a rung, such as 64, from slipping to the next
// one through floating-point error.
int LadderStep(double side) {
    if (side <= 4.0) return static_cast<int>(std::ceil(side));
    const double steps = std::ceil(std::log2(side / 4.0) * kStepsPerOctave - 1e-9);
    return static_cast<int>(std::lround(4.0 * std::exp2(steps / kStepsPerOctave)));
}

// Cairo paints premultiplied ARGB in native order; textures keep straight alpha.
SurfacePtr ToSurface(cairo_surface_t* painted, int width, int height, Flip flip) {
    const bool mirrorX = (static_cast<int>(flip) & static_cast<int>(Flip::Horizontal)) != 0;
    const bool mirrorY = (static_cast<int>(flip) & static_cast<int>(Flip::Vertical)) != 0;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    const unsigned char* source = cairo_image_surface_get_data(painted);
    const int sourceStride = cairo_image_surface_get_stride(painted);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(source + y * sourceStride);
        const int row = mirrorY ? height - 1 - y : y;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) +
                                                    row * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = from[x];
            const std::uint32_t alpha = pixel >> 24;
            const int column = mirrorX ? width - 1 - x : x;
            // Alpha 0 would divide by zero below, and at 255 the premultiplied and straight forms
            // are the same.
            if (alpha == 0 || alpha == 255) {
                to[column] = alpha == 0 ? 0u : pixel;
                continue;
            }
            const auto straight = [alpha](std::uint32_t channel) {
                // Adding alpha / 2 rounds to the nearest value: channel 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. The cap keeps a result from spilling into the
                // neighbouring channel.
                return std::min<std::uint32_t>(255u, (channel * 255u + alpha / 2) / alpha);
            };
            to[column] = (alpha << 24) | (straight((pixel >> 16) & 0xffu) << 16) |
                         (straight((pixel >> 8) & 0xffu) << 8) | straight(pixel & 0xffu);
        }
    }
    return surface;
}

std::unique_ptr<Texture> Paint(const Painter& painter, std::string_view name, int width, int height,
                               Flip flip) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // asked.
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        Log::Error(fmt::format("Pictures: no {} x {} surface to paint \"{}\" on", width, height, name));
        cairo_surface_destroy(target);
        return nullptr;
    }
    cairo_t* cairo = cairo_create(target);
    painter(PaintRequest{cairo, name, static_cast<double>(width), static_cast<double>(height)});
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS)
        Log::Warning(fmt::format("Pictures: \"{}\" painted with an error: {}", name,
                                 cairo_status_to_string(cairo_status(cairo))));
    cairo_destroy(cairo);
    // Pending drawing must reach the image memory before ToSurface reads it, and the target must
    // live until that copy is done.
    cairo_surface_flush(target);
    SurfacePtr surface = ToSurface(target, width, height, flip);
    cairo_surface_destroy(target);
    return surface ? std::make_unique<Texture>(std::move(surface)) : nullptr;
}

}  // namespace

PaintedPictures& PaintedPictures::Get() {
    static PaintedPictures pictures;
    return pictures;
}

// Defined here, where Texture is a complete type: destroying the entries' unique_ptr needs more
// than the header's forward declaration.
PaintedPictures::PaintedPictures() = default;
PaintedPictures::~PaintedPictures() = default;

std::pair<int, int> PaintedPictures::PaintedSize(Vector2 pixels) {
    const double w = std::max(1.0, static_cast<double>(pixels.x));
    const double h = std::max(1.0, static_cast<double>(pixels.y));
    const double longer = std::max(w, h);
    // The longer side picks the step and the other follows in proportion: 100 x 50 becomes 108 x
    // 54.
    const int step = std::min(LadderStep(longer), kLargestSide);
    const double scale = step / longer;
    return {std::max(1, static_cast<int>(std::lround(w * scale))),
            std::max(1, static_cast<int>(std::lround(h * scale)))};
}

void PaintedPictures::Forget(unsigned revision) {
    if (revision == revision_) return;
    Clear();
    revision_ = revision;
}

bool PaintedPictures::Serves(std::string_view name) {
    const PicturePainters& painters = PicturePainters::Get();
    Forget(painters.revision());
    // Refusals are remembered as well, so a name without a painter does not walk its folders on
    // every call.
    if (auto found = served_.find(name); found != served_.end()) return found->second;
    const bool served = painters.Find(name) != nullptr;
    served_.emplace(std::string(name), served);
    return served;
}

const Texture* PaintedPictures::Find(std::string_view name, Vector2 pixels, Flip flip) {
    if (!Serves(name) || pixels.x <= 0.0f || pixels.y <= 0.0f) return nullptr;
    const auto [stepWidth, stepHeight] = PaintedSize(pixels);
    // Looked up by a view of the name: a frame that only draws copies no names.
    const std::tuple<std::string_view, int, int, int> wanted{name, stepWidth, stepHeight,
                                                             static_cast<int>(flip)};
    if (auto found = pictures_.find(wanted); found != pictures_.end()) {
        recentlyUsed_.splice(recentlyUsed_.begin(), recentlyUsed_, found->second.used);
        return found->second.texture.get();
    }
    // Painted at the size asked for but filed under its step: 100 x 50 is kept under 108 x 54,
    // where a later 104 x 52 finds it. The upper clamp takes effect beyond the largest side and
    // where a rung was rounded down.
    const int width = std::clamp(static_cast<int>(std::lround(pixels.x)), 1, stepWidth);
    const int height = std::clamp(static_cast<int>(std::lround(pixels.y)), 1, stepHeight);
    // Serves has just confirmed a painter for this name, so the pointer can be dereferenced. A
    // failed paint is filed as a null texture and is not tried again while its entry stays.
    std::unique_ptr<Texture> texture = Paint(*PicturePainters::Get().Find(name), name, width, height, flip);
    ++paints_;
    const std::uint64_t painted = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    Key key{std::string(name), stepWidth, stepHeight, static_cast<int>(flip)};
    auto [placed, inserted] = pictures_.emplace(std::move(key), Entry{std::move(texture), painted, {}});
    // Map nodes do not move, so the key's address holds until the entry is erased.
    recentlyUsed_.push_front(&placed->first);
    placed->second.used = recentlyUsed_.begin();
    pixels_ += painted;
    const Texture* result = placed->second.texture.get();
    KeepWithinBudget();
    return result;
}

void PaintedPictures::KeepWithinBudget() {
    // The picture just painted stays, whatever its size.
    while (pixels_ > kPixelBudget && recentlyUsed_.size() > 1) {
        // The list only points at the key that the map owns, so the entry is erased last, after
        // its pixels are subtracted.
        const auto oldest = pictures_.find(*recentlyUsed_.back());
        recentlyUsed_.pop_back();
        pixels_ -= oldest->second.pixels;
        pictures_.erase(oldest);
    }
}

void PaintedPictures::Clear() {
    pictures_.clear();
    recentlyUsed_.clear();
    served_.clear();
    pixels_ = 0;
}

}  // namespace engine
