#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

SurfacePtr ToRgba(SurfacePtr surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted)
        Log::Error(fmt::format("Texture: could not convert an image to RGBA: {}", SDL_GetError()));
    return converted;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Texture::Texture(SurfacePtr surface) : surface_(ToRgba(std::move(surface))), id_(NextTextureId()) {}

Texture::Texture(int width, int height, Color fill)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 0), std::max(height, 0), 32,
                                              SDL_PIXELFORMAT_RGBA32)),
      id_(NextTextureId()) {
    if (!surface_) return;
    SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(
        surface_.get(), nullptr,
        SDL_MapRGBA(surface_->format, ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)));
}

Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || !SdlLibraries::EnsureImage()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(IMG_Load_RW(stream, 1));
    if (!decoded) {
        Log::Warning(fmt::format("Texture: image data could not be read: {}", IMG_GetError()));
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(std::move(decoded));
    if (texture->empty()) return nullptr;
    return texture;
}

std::unique_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    if (!SdlLibraries::EnsureImage()) return nullptr;
    SurfacePtr decoded(IMG_Load(path.c_str()));
    if (!decoded) {
        Log::Warning(fmt::format("Texture: {} could not be read: {}", path.string(), IMG_GetError()));
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(std::move(decoded));
    if (texture->empty()) return nullptr;
    return texture;
}

int Texture::width() const {
    return surface_ ? surface_->w : 0;
}
int Texture::height() const {
    return surface_ ? surface_->h : 0;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
    const int row = height() - 1 - y;
    const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return Color::From255(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const int row = height() - 1 - y;
    auto* pixel = static_cast<std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
    Touch();
}

bool Texture::Save(const std::filesystem::path& path, ImageFormat format, int jpegQuality) const {
    if (empty()) {
        Log::Error(fmt::format("Texture: nothing to write to {}", path.string()));
        return false;
    }
    if (!SdlLibraries::EnsureImage()) return false;
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path partial = path.string() + ".tmp";
    const int result = format == ImageFormat::Png
                           ? IMG_SavePNG(surface_.get(), partial.c_str())
                           : IMG_SaveJPG(surface_.get(), partial.c_str(), std::clamp(jpegQuality, 1, 100));
    if (result != 0) {
        Log::Error(fmt::format("Texture: could not write {}: {}", path.string(), IMG_GetError()));
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        Log::Error(fmt::format("Texture: could not write {}: {}", path.string(), error.message()));
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace engine
