#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TemporaryFolder.h"

namespace testcommon {

// A data folder of a test's own, not yet made, inside a temporary folder that goes with it. While
// it is entered the platform (and the player prefs read from it) live there.
class DataFolder {
  public:
    explicit DataFolder(std::string_view prefix) : temporary_(prefix) {}

    void Enter() const {
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(path_);
        engine::PlayerPrefs::Reload();
    }
    // Back to the platform's own folder and settings.
    static void Leave() {
        engine::PlayerPrefs::Reload();
        engine::Platform::Reset();
    }

    const std::filesystem::path& path() const { return path_; }

  private:
    engine::testing::TemporaryFolder temporary_;
    std::filesystem::path path_ = temporary_ / "data";
};

}  // namespace testcommon
