#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// A fresh engine per test, with the log captured so that tests can assert on logged faults.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        listener_ =
            engine::Log::AddListener([this](std::string_view text, std::string_view, engine::LogLevel level) {
                if (level >= engine::LogLevel::Warning) logged.emplace_back(text);
            });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        engine::Engine::Reset();
    }
    static void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(dt);
    }
    bool LoggedContaining(std::string_view part) const {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> logged;

  private:
    int listener_ = 0;
};
