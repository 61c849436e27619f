#pragma once

#include <filesystem>
#include <string_view>

namespace engine::testing {

// A fresh folder under the system's temporary folder for one test, removed with all it holds when
// this goes.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(std::string_view prefix = "mirelund");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
