#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace com::quenby::loomcraft {

// The byte layout shared by the preference file and its backup, integers little-endian:
// "SAVE", "DATA", CRC-32 of the payload (int32), payload length (int32), payload (compact JSON).
class XPrefsRecord {
  public:
    static constexpr std::size_t HeaderSize = 16;

    struct Parsed {
        std::string payload;
        std::string problem;  // empty when the record is sound
        bool ok() const { return problem.empty(); }
    };

    static std::vector<std::uint8_t> Build(std::string_view payload, std::int32_t crc);
    // Checks magics, length and checksum; the length is checked against the bytes really there
    // before anything is copied.
    static Parsed Parse(std::span<const std::uint8_t> bytes);
};

}  // namespace com::quenby::loomcraft
