#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "scenes/SceneRegistry.h"
#include "stage/CameraController.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Player_Manager.h"
#include "stage/Stage_Manager.h"

namespace stagetest {

// The exploration scene at 60 frames a second, with a finger that strokes the field one
// 0.05-second sample (three frames) at a time.
class TansakuTest : public ::testing::Test {
  protected:
    static constexpr int kFramesPerSample = 3;
    static constexpr int kColumns = 7;
    static constexpr engine::Vector2 kFinger{320.0f, 500.0f};

    void SetUp() override {
        engine::testing::HeadlessOptions options;
        options.scene = "Tansaku";
        options.registerScenes = [this] {
            // Set in the fresh game's own record, before the scene reads it.
            if (language) SaveData::Instance().My_Language = *language;
            scenes::RegisterAllScenes();
        };
        if (seed) options.seed = *seed;
        if (screen) options.screenSize = *screen;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->Step();
        stage = engine::GameObject::FindObjectOfType<Stage_Manager>();
        player = engine::GameObject::FindObjectOfType<Player_Manager>();
        keys = engine::GameObject::FindObjectOfType<Key_Manager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(keys, nullptr);
        ASSERT_EQ(stage->columns(), kColumns);
    }
    void TearDown() override { game.reset(); }

    // Refills a ring cell, as the ring does.
    void Lay(int row, int column, int kind) {
        const int hai = row * kColumns + column;
        stage->Place_Cell(hai, kind);
    }
    Ice* Cell(int row, int column) const {
        return stage->cells()[static_cast<std::size_t>(row * kColumns + column)].get();
    }
    // The player's column (the middle) clear of everything but plain ice on `rows`, empty below the given
    // depth.
    void LayColumn(std::initializer_list<int> kinds) {
        int row = 0;
        for (const int kind : kinds)
            Lay(row++, 3, kind);
    }
    void WaitToStand(int frames = 40) {
        for (int i = 0; i < frames && !player->_ugoki; ++i)
            game->Step();
        game->Step(10);
    }

    // The press frame and two still frames make the first (empty) sample, so that every Stroke
    // after it is exactly one sample.
    void Press() {
        finger = kFinger;
        game->Press(finger);
        game->Move(finger);
        game->Move(finger);
    }
    // One sample's stroke, spread over its three frames (x to the right, y upwards, reference pixels).
    void Stroke(engine::Vector2 by) {
        for (int i = 0; i < kFramesPerSample; ++i) {
            finger = finger + by * (1.0f / kFramesPerSample);
            game->Move(finger);
        }
    }
    void Hold(int samples) {
        for (int i = 0; i < samples * kFramesPerSample; ++i)
            game->Move(finger);
    }
    void Release() { game->Release(finger); }
    // A downward stroke held until the first hit has landed, then the finger lifted.
    void DrillOneHit() {
        Press();
        Stroke({0.0f, -30.0f});
        Hold(13);
        Release();
    }

    // The player sinks through the blocks as if nothing held it, moved by the test alone.
    void LetThePlayerSink() {
        player->rb2d->SetBodyType(engine::RigidbodyType2D::Kinematic);
        for (auto* box : player->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>())
            box->SetEnabled(false);
    }

    float PlayerY() const { return player->transform().localPosition.y; }
    float PlayerX() const { return player->transform().localPosition.x; }

    // A test that replays a run of the app sets the app's seed before SetUp.
    std::optional<std::uint32_t> seed;
    // The language of the save the run starts with, when a test sets one before SetUp.
    std::optional<int> language;
    // The window's size in pixels, when a test sets one before SetUp (default: the reference size).
    std::optional<engine::Vector2> screen;
    std::unique_ptr<engine::testing::HeadlessGame> game;
    Stage_Manager* stage = nullptr;
    Player_Manager* player = nullptr;
    Key_Manager* keys = nullptr;
    engine::Vector2 finger;
};

}  // namespace stagetest
