/*
 * Gives each developer-aid test a fresh headless run: SetUp turns two global switches on, Start
 * builds the game for a named scene, and TearDown undoes both. SetUp creates no game, so game
 * stays null until the test calls Start.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devaids/DebugScreenLogManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "scenes/SceneRegistry.h"

namespace devaidstest {

// A developer's run: the test-mode and overlay switches on, a fresh record and data folder.
class DevAidsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        My_Date_Constants::Kihon::TestMode = true;
        My_Date_Constants::Kihon::Debug_Log_Screen = true;
    }
    void TearDown() override {
        // The game goes first, so its objects are destroyed while the test's switches and data
        // folder still stand.
        game.reset();
        Reset();
    }
    static void Reset() {
        SaveData::SetDataFolder({});
        My_Date_Constants::Kihon::TestMode = false;
        My_Date_Constants::Kihon::Debug_Log_Screen = false;
    }

    // The new game is built before the old one is released, so a test that starts a second game
    // resets game first.
    void Start(std::string scene, engine::Vector2 screen = {640.0f, 1136.0f}) {
        engine::testing::HeadlessOptions options;
        options.scene = std::move(scene);
        options.registerScenes = scenes::RegisterAllScenes;
        options.screenSize = screen;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;
};

}  // namespace devaidstest
