/*
 * Gives the player a lasting id: GetRandomUserId returns the one stored in the preferences, or
 * joins a platform prefix to a fresh GUID and stores the result. Stripping byte order marks is
 * passed on to the engine.
 */
#include "framework/FrameworkUtils.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/ByteOrderMark.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace com::quenby::loomcraft {
namespace {

constexpr std::string_view kUserIdKey = "player-uuid";

std::string_view PlatformPrefix() {
    switch (engine::Platform::runtimePlatform()) {
        case engine::RuntimePlatform::IPhone:
            return "ios";
        case engine::RuntimePlatform::Android:
            return "android";
        default:
            return "player";
    }
}

// A version-4 GUID as 32 lower-case hexadecimal digits, without hyphens.
std::string NewGuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(device());
    // The high half of byte 6 holds the version, 4: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 hold the variant, binary 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string hex;
    // Padding to two digits keeps the length at 32: 0x0A gives "0a".
    for (std::uint8_t byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string FrameworkUtils::GetRandomUserId() {
    std::string id = engine::PlayerPrefs::GetString(kUserIdKey);
    if (!id.empty()) {
        engine::Log::Info(id);
        return id;
    }
    id = std::string(PlatformPrefix()) + NewGuid();
    engine::PlayerPrefs::SetString(kUserIdKey, id);
    engine::PlayerPrefs::Save();
    return id;
}

std::string_view FrameworkUtils::StripByteOrderMarks(std::string_view text) {
    return engine::WithoutByteOrderMarks(text);
}

}  // namespace com::quenby::loomcraft
