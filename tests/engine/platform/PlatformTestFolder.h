#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TemporaryFolder.h"
#include "tests/engine/core/LogCapture.h"

// Each test gets its own data folder, not yet made, inside a temporary folder that goes with the test,
// and the log captured.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(folder);
        engine::PlayerPrefs::Reload();
        log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        log.reset();
        engine::PlayerPrefs::Reload();
        engine::Platform::Reset();
    }
    bool LoggedContaining(std::string_view part) const { return log->Contains(part); }

  private:
    engine::testing::TemporaryFolder temporary_{"mirelund-test"};

  protected:
    const std::filesystem::path folder = temporary_ / "data";
    std::unique_ptr<LogCapture> log;
};
