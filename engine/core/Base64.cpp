/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions pack a group into the low 24 bits of an integer, first item highest, and cut it up
 * again in the other size. Decode works on a copy without white space and returns nullopt at the
 * first bad group, so a caller gets no partial output.
 */
#include "engine/core/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    return table;
}
constexpr std::array<int, 256> kDecode = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string Base64::Encode(std::span<const unsigned char> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as 0. "Ma" gives 0x4D6100, which splits into 19, 22 and 4 plus one
        // '=': "TWE=".
        const std::uint32_t group = (std::uint32_t(bytes[i]) << 16) |
                                    (left > 1 ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                    (left > 2 ? std::uint32_t(bytes[i + 2]) : 0);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<unsigned char>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) compact += c;
    }
    // Keeps the reads up to i + 3 in range. Empty or blank text passes and decodes to an empty
    // vector, not to nullopt.
    if (compact.size() % 4 != 0) return std::nullopt;

    std::vector<unsigned char> out;
    out.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        const int padding = (compact[i + 3] == '=') + (compact[i + 2] == '=');
        if (padding > 0 && !last) return std::nullopt;
        if (padding == 1 && compact[i + 2] == '=') return std::nullopt;  // "x=y=" is not padding
        std::uint32_t group = 0;
        // An '=' in the first two places is looked up too and rejected by the table. "QQ==" reads
        // 16 twice, giving 0x410000 and the single byte 0x41.
        for (int k = 0; k < 4 - padding; ++k) {
            // A plain char may be negative, which would index before the table.
            const int value = kDecode[static_cast<unsigned char>(compact[i + k])];
            if (value == kNotBase64) return std::nullopt;
            group |= std::uint32_t(value) << (18 - 6 * k);
        }
        out.push_back(static_cast<unsigned char>(group >> 16));
        if (padding < 2) out.push_back(static_cast<unsigned char>(group >> 8));
        if (padding < 1) out.push_back(static_cast<unsigned char>(group));
    }
    return out;
}

}  // namespace engine
