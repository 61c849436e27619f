/*
 * Makes uniquely named temporary folders and points Resources at one for the lifetime of a
 * TemporaryAssetDir, restoring the earlier folder afterwards.
 */
#include "engine/testing/TemporaryAssetDir.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine::testing {

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / fmt::format("{}-XXXXXX", prefix)).string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string; it then holds
    // the real path.
    if (!mkdtemp(pattern.data())) {
        Log::Error(fmt::format("Testing: could not make a temporary folder {}", pattern));
        return {};
    }
    return pattern;
}

TemporaryAssetDir::TemporaryAssetDir()
    : previous_(Resources::AssetDir()), path_(MakeTemporaryFolder("mirelund-assets")) {
    std::error_code error;
    std::filesystem::create_directories(sprites(), error);
    Resources::SetAssetDir(path_);
}

TemporaryAssetDir::~TemporaryAssetDir() {
    // Resources is switched back before the folder it was reading from disappears.
    Resources::SetAssetDir(previous_);
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

}  // namespace engine::testing
