#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

// Each test gets its own empty data folder, removed afterwards, and the log captured.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("mirelund-test-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(folder);
        engine::PlayerPrefs::Reload();
        listener_ =
            engine::Log::AddListener([this](std::string_view text, std::string_view, engine::LogLevel level) {
                if (level >= engine::LogLevel::Warning) logged.emplace_back(text);
            });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        engine::PlayerPrefs::Reload();
        engine::Platform::Reset();
        std::filesystem::remove_all(folder);
    }
    bool LoggedContaining(std::string_view part) const {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path folder;
    std::vector<std::string> logged;

  private:
    int listener_ = 0;
};
