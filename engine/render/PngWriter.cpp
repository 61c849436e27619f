/*
 * Encodes rows of four-byte pixels as a PNG held in a string. Encode has DeflateRows filter and
 * compress the rows, first as RGB; if that pass meets a pixel that is not opaque, it runs a second
 * one as RGBA. RowDeflater wraps the zlib stream and gathers the compressed bytes, and PutChunk
 * then frames them between the header and end chunks.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::uint8_t kFilterUp = 2;
constexpr std::uint8_t kColourRgb = 2;
constexpr std::uint8_t kColourRgba = 6;

void PutBigEndian(std::string& out, std::uint32_t value) {
    const std::array<char, 4> bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                    static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes.data(), bytes.size());
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type);
    out.append(data);
    // The length field counts the data alone, but the checksum covers type and data. The pointer
    // is taken after both appends, because an append may move the buffer.
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(out.size() - typeAt))));
}

// Feeds deflate one filtered row at a time, so no copy of the whole picture is ever made.
class RowDeflater {
  public:
    RowDeflater() {
        ok_ = deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~RowDeflater() {
        if (ok_) deflateEnd(&stream_);
    }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    bool Feed(const std::uint8_t* data, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        // A full output chunk means deflate may hold more, so it is called again until space is
        // left over; by then the input is used up too.
        do {
            stream_.next_out = chunk_.data();
            stream_.avail_out = static_cast<uInt>(chunk_.size());
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_ERROR) return false;
            packed_.append(reinterpret_cast<const char*>(chunk_.data()), chunk_.size() - stream_.avail_out);
        } while (stream_.avail_out == 0);
        return true;
    }
    bool ok() const { return ok_; }
    const std::string& packed() const { return packed_; }

  private:
    z_stream stream_{};
    bool ok_ = false;
    std::array<Bytef, 64 * 1024> chunk_{};
    std::string packed_;
};

// The values are the bytes each pixel takes in the output; the input has four either way.
enum class Channels { Rgb = 3, Rgba = 4 };

// Each row as PNG wants it: a filter byte, then every byte minus the one above it, taken straight
// from the pixels. As RGB, stops (and says so) at the first pixel that is not opaque.
std::optional<std::string> DeflateRows(const PngWriter::Pixels& pixels, Channels channels,
                                       bool& translucent) {
    RowDeflater deflater;
    if (!deflater.ok()) return std::nullopt;
    const auto width = static_cast<std::size_t>(pixels.width);
    // The row above the first counts as zeros, so the first row goes out unchanged.
    const std::vector<std::uint8_t> blank(width * 4, 0);
    std::vector<std::uint8_t> filtered(1 + width * static_cast<std::size_t>(channels));
    filtered[0] = kFilterUp;
    const std::uint8_t* above = blank.data();
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.rows + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        std::uint8_t* out = filtered.data() + 1;
        if (channels == Channels::Rgba) {
            // The difference wraps at 256: a 3 below a 250 is stored as 9, and a reader gets 250 +
            // 9 = 259, which wraps back to 3.
            for (std::size_t i = 0; i < width * 4; ++i)
                out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
        } else {
            std::uint8_t alpha = 255;
            for (std::size_t x = 0; x < width; ++x) {
                out[x * 3] = static_cast<std::uint8_t>(row[x * 4] - above[x * 4]);
                out[x * 3 + 1] = static_cast<std::uint8_t>(row[x * 4 + 1] - above[x * 4 + 1]);
                out[x * 3 + 2] = static_cast<std::uint8_t>(row[x * 4 + 2] - above[x * 4 + 2]);
                // The AND stays 255 only while each alpha so far is 255. It is tested after the
                // row, so the pass stops at the end of the first row with a translucent pixel.
                alpha &= row[x * 4 + 3];
            }
            if (alpha != 255) {
                // This flag tells Encode to try again; a nullopt without it means that zlib
                // failed.
                translucent = true;
                return std::nullopt;
            }
        }
        // The raw row, not the filtered one: the filter subtracts original bytes.
        above = row;
        if (!deflater.Feed(filtered.data(), filtered.size(), Z_NO_FLUSH)) return std::nullopt;
    }
    // Without this last call the bytes zlib still holds would be missing and the stream would have
    // no end.
    if (!deflater.Feed(nullptr, 0, Z_FINISH)) return std::nullopt;
    return deflater.packed();
}

}  // namespace

std::optional<std::string> PngWriter::Encode(const Pixels& pixels) {
    if (!pixels.rows || pixels.width <= 0 || pixels.height <= 0) return std::nullopt;
    // Screens are opaque: try RGB first, and go again with the alpha channel only when it matters.
    bool translucent = false;
    auto packed = DeflateRows(pixels, Channels::Rgb, translucent);
    if (translucent) packed = DeflateRows(pixels, Channels::Rgba, translucent);
    if (!packed) return std::nullopt;
    const bool opaque = !translucent;

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(pixels.width));
    PutBigEndian(header, static_cast<std::uint32_t>(pixels.height));
    header += static_cast<char>(8);  // bits a channel
    header += static_cast<char>(opaque ? kColourRgb : kColourRgba);
    header.append(3, '\0');  // deflate, adaptive filtering, no interlace

    std::string png(kSignature);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", *packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
