/*
 * Provides the scene in which coin tests drop coins, pick them up and watch them reach the
 * counter. Start boots a new game whose scene callback writes the saved coins, builds the field
 * and then runs the test's own additions. A payment can be followed in two places: Saved changes
 * at the pickup, the counter's `_local_coin` when the coin arrives there.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "scenes/SharedParts.h"
#include "scenes/tansaku/TansakuStageParts.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/stage/SoundProbe.h"

namespace stagetest {

// A camera over the field as the stage has it, a canvas with the coin counter near its top, the
// sound service and an ice group that holds the field's coins.
struct CoinField {
    // Null until Start has run; the objects belong to the scene and go with the game.
    UI_Coin_Manager* counter = nullptr;
    engine::GameObject* iceGroup = nullptr;
    engine::GameObject* coinTemplate = nullptr;
};

inline CoinField* BuildCoinField(CoinField& field) {
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().localPosition = {0.0f, 0.0f, -10.0f};
    eye->AddComponent<engine::Camera>()->orthographicSize = 5.68f;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas_UI");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    field.counter = scenes::BuildCoinCounter(canvas, {160.0f, 520.0f});
    field.iceGroup = engine::GameObject::Create("Stage_Ice_Gloop");
    field.coinTemplate = scenes::BuildFieldCoinTemplate(field.iceGroup);
    return &field;
}

// Each test starts with a new record holding `startCoins` and the counter's scene running.
class CoinFieldTest : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    void Start(int startCoins, std::function<void()> extra = {}) {
        engine::testing::HeadlessOptions options;
        options.scene = "CoinField";
        // `startCoins` and `extra` are captured by value because the callback runs later, when the
        // game loads the scene.
        options.registerScenes = [this, startCoins, extra] {
            engine::SceneManager::RegisterScene("CoinField", [this, startCoins, extra](engine::Scene&) {
                // Written before the counter is built, so that the counter finds the right amount
                // from its first frame.
                SaveData::Instance().My_Coin = startCoins;
                BuildCoinField(field);
                // Comes last, so a test's additions can use the finished field and their settings
                // are not overwritten by the game's start.
                if (extra) extra();
            });
        };
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        // One frame lets the new components start before a test touches them.
        game->Step();
    }

    static int PlayingSE(std::string_view clip) { return stagetest::PlayingSE(clip); }

    static int Saved() { return SaveData::Instance().My_Coin; }

    CoinField field;
    std::unique_ptr<engine::testing::HeadlessGame> game;
};

}  // namespace stagetest
