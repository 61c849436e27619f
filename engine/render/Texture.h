#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class ImageFormat { Png, Jpeg };

// An image in memory (32-bit RGBA). Renderers upload it on first draw and again after Touch().
// Pixel coordinates follow the engine: (0, 0) is the lower-left pixel.
class Texture {
  public:
    // Takes any SDL surface and keeps an RGBA copy; null or unconvertible input gives an empty texture.
    explicit Texture(SurfacePtr surface);
    Texture(int width, int height, Color fill = Color::clear());
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // PNG or JPEG bytes; damaged data is logged and yields null.
    static std::unique_ptr<Texture> FromBytes(std::span<const std::uint8_t> bytes);
    static std::unique_ptr<Texture> FromFile(const std::filesystem::path& path);

    // A picture that came over the network: only PNG and JPEG, and only when the size it declares is
    // within these bounds, checked before anything is decoded. Null, with the reason logged, else.
    static constexpr std::uint32_t kMaxDownloadSide = 4096;
    static constexpr std::uint64_t kMaxDownloadPixels = 4096 * 2048;
    static std::unique_ptr<Texture> FromDownload(std::span<const std::uint8_t> bytes);

    int width() const;
    int height() const;
    bool empty() const { return width() == 0 || height() == 0; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // Written beside the target and renamed, so a reader never sees half a file. False when logged.
    bool Save(const std::filesystem::path& path, ImageFormat format = ImageFormat::Png,
              int jpegQuality = 90) const;

    SDL_Surface* surface() const { return surface_.get(); }
    // Identity and revision for renderer caches: an id is never reused in a run.
    std::uint64_t id() const { return id_; }
    std::uint32_t revision() const { return revision_; }
    void Touch() { ++revision_; }

  private:
    SurfacePtr surface_;
    std::uint64_t id_;
    std::uint32_t revision_ = 0;
};

}  // namespace engine
