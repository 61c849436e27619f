#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/tracker/TrackerSdk.h"
#include "tests/engine/core/EngineTestBase.h"

// A fresh engine with its own empty data folder, and the desktop bridge and tracker service back
// in place after each test.
class FrameworkTest : public EngineTest {
  protected:
    // A parameterised test's name holds a '/', which would make a folder inside the folder.
    static std::string FolderSafe(std::string name) {
        std::ranges::replace(name, '/', '_');
        return name;
    }
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("mirelund-fw-" + std::to_string(std::random_device{}()) + "-" +
                  FolderSafe(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(folder);
        engine::PlayerPrefs::Reload();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        LCCoreUtils::UseBridge(nullptr);
        com::quenby::loomcraft::TrackerSdk::Use(nullptr);
        engine::PlayerPrefs::Reload();
        engine::Platform::Reset();
        std::filesystem::remove_all(folder);
    }
    // What a new process would see: objects gone, everything read from disk again.
    static void Restart() {
        engine::Engine::Reset();
        engine::PlayerPrefs::Reload();
    }

    std::filesystem::path folder;
};
