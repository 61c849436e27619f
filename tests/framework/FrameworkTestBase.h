#pragma once

#include <filesystem>

#include "engine/platform/PlayerPrefs.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/tracker/TrackerSdk.h"
#include "tests/common/DataFolder.h"
#include "tests/engine/core/EngineTestBase.h"

// A fresh engine with its own data folder, not yet made, inside a temporary folder that goes with the
// test, and the desktop bridge and tracker service back in place after each test.
class FrameworkTest : public EngineTest {
  protected:
    void SetUp() override {
        data_.Enter();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        LCCoreUtils::UseBridge(nullptr);
        com::quenby::loomcraft::TrackerSdk::Use(nullptr);
        testcommon::DataFolder::Leave();
    }
    // What a new process would see: objects gone, everything read from disk again.
    static void Restart() {
        engine::Engine::Reset();
        engine::PlayerPrefs::Reload();
    }

  private:
    testcommon::DataFolder data_{"mirelund-fw"};

  protected:
    const std::filesystem::path folder = data_.path();
};
