/*
 * Base fixture for tests that step the engine by hand: the engine is reset on both sides of each
 * test, and Frames moves it on by equal steps, a sixtieth of a second by default.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/common/LogCapture.h"

// A fresh engine per test, with warnings and errors captured so that tests can assert on them.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Created after the reset, so messages from the reset itself are not in the test's lines.
        capture_ = std::make_unique<testcommon::LogCapture>();
    }
    void TearDown() override {
        capture_.reset();
        engine::Engine::Reset();
    }
    static void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(dt);
    }
    bool LoggedContaining(std::string_view part) const { return capture_->Contains(part); }
    const std::vector<std::string>& logged() const { return capture_->lines; }
    void ClearLog() { capture_->Clear(); }

  private:
    std::unique_ptr<testcommon::LogCapture> capture_;
};
