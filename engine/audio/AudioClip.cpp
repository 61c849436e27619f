/*
 * Finds, reads and builds audio clips. Load and LoadAll check the resource path, search the roots
 * in order and pass the files they pick to FromFile, which reads the bytes and hands them to
 * FromBytes. There the headers give the clip its length and the current audio backend decodes the
 * sound. Failures are logged and give a null clip, or leave the clip out of LoadAll's list, rather
 * than throwing. The one piece of shared state here is the list of override roots.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {

// Load tries these in order within a root, so a .wav is chosen before an .ogg of the same name
// there. IsClipFile compares them by exact case, so ".WAV" does not match.
constexpr std::array<std::string_view, 2> kExtensions = {".wav", ".ogg"};
// 64 MiB, or 67,108,864 bytes; checked before the read buffer is allocated.
constexpr std::uintmax_t kMaxClipBytes = 64u << 20;

// Empty: follow the assets folder of Resources (which the game may move at run time).
std::vector<std::filesystem::path>& OverrideRoots() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}

// Override roots replace the default ones entirely; the two lists are not merged.
std::vector<std::filesystem::path> Roots() {
    return OverrideRoots().empty() ? AudioClip::DefaultRoots() : OverrideRoots();
}

// Resource paths come from code, but stay inside the roots whatever they hold.
bool IsSafeResourcePath(std::string_view path) {
    const std::filesystem::path p(path);
    if (p.empty() || p.is_absolute()) return false;
    // Compares whole path components: "Audio/../x" is refused, while a name such as "a..b" passes.
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

bool IsClipFile(const std::filesystem::directory_entry& entry) {
    // The error code overload keeps a file system failure from throwing; such an entry counts as
    // not a clip.
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    const auto extension = entry.path().extension().string();
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

}  // namespace

AudioClip::AudioClip(std::string name, AudioFileInfo info, std::unique_ptr<AudioSound> sound)
    : name_(std::move(name)), info_(info), sound_(std::move(sound)) {}

std::vector<std::filesystem::path> AudioClip::DefaultRoots() {
    std::vector<std::filesystem::path> roots{Resources::AssetDir()};
#ifdef MIRELUND_GENERATED_ASSET_DIR
    // Comes second, so a file in the assets folder hides a generated one with the same name.
    roots.emplace_back(MIRELUND_GENERATED_ASSET_DIR);
#endif
    return roots;
}

void AudioClip::SetRoots(std::vector<std::filesystem::path> roots) {
    OverrideRoots() = std::move(roots);
}

std::vector<std::filesystem::path> AudioClip::roots() {
    return Roots();
}

// The headers decide whether there is a clip at all. A backend that cannot decode the bytes, or
// plays nothing, returns a null sound, and the clip still has its name and length.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    const auto info = AudioFileInfo::Read(bytes);
    if (!info) {
        Log::Warning(fmt::format("Audio clip {} is not a WAV or Ogg Vorbis file", name));
        return nullptr;
    }
    // The sound belongs to the backend in use at this moment; a clip is not decoded again if the
    // backend changes.
    auto sound = AudioSystem::backend().Decode(bytes);
    // Uses new because the constructor is private and std::make_shared could not reach it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), *info, std::move(sound)));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxClipBytes) {
        Log::Warning(fmt::format("Audio clip {} cannot be read", path.string()));
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // Also fails when the file could not be opened or has shrunk since its size was taken. An
    // empty file passes here and is turned down by FromBytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Warning(fmt::format("Audio clip {} cannot be read", path.string()));
        return nullptr;
    }
    return FromBytes(path.stem().string(), bytes);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    if (!IsSafeResourcePath(resourcePath)) {
        Log::Warning(fmt::format("Audio clip path {} is refused", resourcePath));
        return nullptr;
    }
    for (const auto& root : Roots()) {
        for (std::string_view extension : kExtensions) {
            // The extension is appended as text, so a dot inside the name survives: "Hit.2"
            // becomes "Hit.2.wav".
            auto path = root / fmt::format("{}{}", resourcePath, extension);
            std::error_code error;
            // The first existing file settles the search: if it cannot be read, the result is null
            // and later roots are not tried.
            if (std::filesystem::is_regular_file(path, error)) return FromFile(path);
        }
    }
    Log::Warning(fmt::format("Audio clip {} not found", resourcePath));
    return nullptr;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    if (!IsSafeResourcePath(folder)) {
        Log::Warning(fmt::format("Audio folder {} is refused", folder));
        return clips;
    }
    // The map does two jobs: it keeps one path per name and hands the clips back in name order.
    std::map<std::string, std::filesystem::path> byName;
    for (const auto& root : Roots()) {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // A root without this folder sets the error and gives an empty range, so the search moves
        // on to the next root.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
            if (IsClipFile(entry)) files.push_back(entry.path());
        }
        // Directory order is the file system's whim; sorting keeps which file wins the same everywhere.
        std::sort(files.begin(), files.end());
        // emplace does not replace an existing key, so the first file seen for a name stays.
        // Within one folder "Hit.ogg" sorts before "Hit.wav" and is kept.
        for (auto& file : files)
            byName.emplace(file.stem().string(), std::move(file));
    }
    if (byName.empty()) Log::Warning(fmt::format("Audio folder {} holds no clips", folder));
    for (const auto& [name, path] : byName) {
        // A clip that fails to load is left out, already logged, and the others still load.
        if (auto clip = FromFile(path)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace engine
