/*
 * Keeps a picture in memory as an RGBA surface, and loads, edits and saves it. Whether the pixels
 * come from bytes, a download or a file, the decoded surface goes through ToRgba in the
 * constructor, which is what lets the pixel methods and the PNG writer count on four bytes a pixel
 * in R, G, B, A order. A failed conversion leaves the texture empty, so the loaders check for that
 * and return null. Saving encodes to memory first and then passes the bytes to AtomicFile.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

// Ids start at 1, and the atomic counter keeps them distinct when textures are made on several
// threads.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Takes over the surface and returns the same one if it is RGBA already. RGBA32 names the order of
// the bytes in memory, so the layout is the same on either endianness.
SurfacePtr ToRgba(SurfacePtr surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted)
        Log::Error(fmt::format("Texture: could not convert an image to RGBA: {}", SDL_GetError()));
    return converted;
}

// PNG or JPEG bytes decoded by the image library, by the given format's reader only when one is named.
SurfacePtr Decode(std::span<const std::uint8_t> bytes, const char* format) {
    // The stream only borrows the bytes, which must stay valid until decoding ends. The 1 passed
    // to either loader makes the image library close the stream, on failure as well; without a
    // format it detects the type from the content.
    if (bytes.empty() || !SdlLibraries::EnsureImage()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(format ? IMG_LoadTyped_RW(stream, 1, format) : IMG_Load_RW(stream, 1));
    if (!decoded) Log::Warning(fmt::format("Texture: image data could not be read: {}", IMG_GetError()));
    return decoded;
}

// Adding a half rounds to the nearest byte: 0.5 becomes 128. Channels outside 0 to 1 are clamped
// first, so the cast cannot overflow.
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
    // When this surface is copied onto another it replaces the pixels there, alpha included; SDL's
    // default for a surface with alpha is to blend.
    SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(
        surface_.get(), nullptr,
        SDL_MapRGBA(surface_->format, ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)));
}

Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::FromBytes(std::span<const std::uint8_t> bytes) {
    SurfacePtr decoded = Decode(bytes, nullptr);
    if (!decoded) return nullptr;
    auto texture = std::make_unique<Texture>(std::move(decoded));
    if (texture->empty()) return nullptr;
    return texture;
}

// The checks run on the header alone, before decoding, so an oversized picture is turned away
// without its pixels ever being allocated.
std::unique_ptr<Texture> Texture::FromDownload(std::span<const std::uint8_t> bytes) {
    std::string problem;
    const auto header = PictureHeader::Read(bytes, problem);
    if (!header) {
        Log::Warning(fmt::format("Texture: a downloaded picture was refused: {}", problem));
        return nullptr;
    }
    // Widened before multiplying: in 32 bits, 65536 x 65536 would wrap to 0.
    const std::uint64_t pixels = std::uint64_t{header->width} * header->height;
    if (pixels == 0 || header->width > kMaxDownloadSide || header->height > kMaxDownloadSide ||
        pixels > kMaxDownloadPixels) {
        Log::Warning(
            fmt::format("Texture: a downloaded picture of {} x {} was refused (at most {} a side and {} "
                        "pixels)",
                        header->width, header->height, kMaxDownloadSide, kMaxDownloadPixels));
        return nullptr;
    }
    // The declared format's decoder only: no other reader of the image library sees these bytes.
    SurfacePtr decoded = Decode(bytes, header->format == ImageFormat::Png ? "PNG" : "JPG");
    if (!decoded) return nullptr;
    // The limits above were applied to the declared size, so they hold for the decoded picture
    // only if the two agree.
    if (decoded->w != static_cast<int>(header->width) || decoded->h != static_cast<int>(header->height)) {
        Log::Warning("Texture: a downloaded picture was refused: its size is not the one it declared");
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(std::move(decoded));
    if (texture->empty()) return nullptr;
    return texture;
}

// The image library picks the decoder itself here, and the size limits of FromDownload do not
// apply.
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

// An empty texture measures 0 x 0, so the range checks in GetPixel and SetPixel turn back every
// coordinate before the missing surface is touched.
int Texture::width() const {
    return surface_ ? surface_->w : 0;
}
int Texture::height() const {
    return surface_ ? surface_->h : 0;
}

// y counts from the bottom while the surface stores its top row first: in a picture 10 high, y = 0
// reads row 9. Rows are stepped by the pitch because they may be padded. Outside the picture the
// result is clear.
Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
    const int row = height() - 1 - y;
    const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return Color::From255(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Uses the same bottom-up rows as GetPixel. A position outside the picture is ignored and does not
// mark the texture as changed.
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

namespace {

// An SDL stream that appends to a string, so the encoders hand their bytes to AtomicFile.
struct ByteSink {
    std::string bytes;
    std::size_t position = 0;
};

// Overwrites at the current position and grows the string only for what passes its end: with 10
// bytes stored and the position at 8, writing 4 bytes resizes to 12 and replaces bytes 8 to 11.
// SDL expects the number of items written, not bytes, hence count.
size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<ByteSink*>(stream->hidden.unknown.data1);
    const std::size_t length = size * count;
    if (sink->position + length > sink->bytes.size()) sink->bytes.resize(sink->position + length);
    sink->bytes.replace(sink->position, length, static_cast<const char*>(data), length);
    sink->position += length;
    return count;
}

// A target before the start fails and leaves the position alone. One past the end is accepted, and
// the next write fills the gap with zero bytes.
Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    auto* sink = static_cast<ByteSink*>(stream->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink->position)
                                                : static_cast<Sint64>(sink->bytes.size());
    if (base + offset < 0) return -1;
    sink->position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

Sint64 SinkSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<ByteSink*>(stream->hidden.unknown.data1)->bytes.size());
}

// The stream is for writing only; 0 tells SDL that nothing was read.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Frees the stream but not the sink, whose bytes the caller reads after closing.
int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The stream stores a bare pointer to the sink, so the sink must outlive it. Returns null when SDL
// cannot allocate the stream.
SDL_RWops* OpenSink(ByteSink& sink) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->hidden.unknown.data1 = &sink;
    return stream;
}

}  // namespace

// The target is not written until encoding has succeeded, so a failed encoding leaves an existing
// file as it was. The quality applies to JPEG alone.
bool Texture::Save(const std::filesystem::path& path, ImageFormat format, int jpegQuality) const {
    if (empty()) {
        Log::Error(fmt::format("Texture: nothing to write to {}", path.string()));
        return false;
    }
    std::error_code error;
    // The error_code form keeps a folder that cannot be made from throwing here.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (format == ImageFormat::Png) {
        const auto png = PngWriter::Encode({.rows = static_cast<const std::uint8_t*>(surface_->pixels),
                                            .width = width(),
                                            .height = height(),
                                            .pitch = surface_->pitch});
        if (!png) {
            Log::Error(fmt::format("Texture: could not encode {}", path.string()));
            return false;
        }
        return AtomicFile::Write(path, *png, AtomicFile::Sync::Skip);
    }
    if (!SdlLibraries::EnsureImage()) return false;
    ByteSink sink;
    SDL_RWops* stream = OpenSink(sink);
    // A missing stream counts as a failed encoding. The 1 has the image library close the stream,
    // so the sink is complete once the call returns.
    const int result =
        stream ? IMG_SaveJPG_RW(surface_.get(), stream, 1, std::clamp(jpegQuality, 1, 100)) : -1;
    if (result != 0 || sink.bytes.empty()) {
        Log::Error(fmt::format("Texture: could not encode {}: {}", path.string(), IMG_GetError()));
        return false;
    }
    return AtomicFile::Write(path, sink.bytes, AtomicFile::Sync::Skip);
}

}  // namespace engine
