#pragma once

#include <filesystem>
#include <string_view>

namespace engine::testing {

// A fresh folder under the system's temporary folder; empty (and logged) when none could be made.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

// An empty assets folder for one test: Resources reads from it while this lives, then the
// previous folder is back and this one is gone.
class TemporaryAssetDir {
  public:
    TemporaryAssetDir();
    ~TemporaryAssetDir();
    TemporaryAssetDir(const TemporaryAssetDir&) = delete;
    TemporaryAssetDir& operator=(const TemporaryAssetDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path sprites() const { return path_ / "sprites"; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace engine::testing
