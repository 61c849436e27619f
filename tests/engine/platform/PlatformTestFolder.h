#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/core/LogCapture.h"

// Each test gets its own empty data folder, removed afterwards, and the log captured.
class DataFolderTest : public ::testing::Test {
  protected:
    // A parameterised test's name holds a '/', which would make a folder inside the folder.
    static std::string FolderSafe(std::string name) {
        std::ranges::replace(name, '/', '_');
        return name;
    }
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("mirelund-test-" + std::to_string(std::random_device{}()) + "-" +
                  FolderSafe(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(folder);
        engine::PlayerPrefs::Reload();
        log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        log.reset();
        engine::PlayerPrefs::Reload();
        engine::Platform::Reset();
        std::filesystem::remove_all(folder);
    }
    bool LoggedContaining(std::string_view part) const { return log->Contains(part); }

    std::filesystem::path folder;
    std::unique_ptr<LogCapture> log;
};
