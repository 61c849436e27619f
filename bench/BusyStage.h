#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "scenes/SceneRegistry.h"
#include "stage/Coin_Manager.h"
#include "stage/Ice.h"
#include "stage/Stage_Manager.h"

namespace bench {

// The busiest frame the game has: an exploration run some rows down, the whole ring of cells
// laid, and a few dozen coins from broken coin blocks lying and rolling about the field.
class BusyStage {
  public:
    BusyStage() {
        engine::Log::SetEnabled(false);
        engine::testing::HeadlessOptions options;
        options.scene = "Tansaku";
        options.registerScenes = scenes::RegisterAllScenes;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->Step(40);
        DrillDown();
        ScatterCoins();
        game->Step(90);
    }
    ~BusyStage() {
        game.reset();
        engine::Log::SetEnabled(true);
    }
    BusyStage(const BusyStage&) = delete;
    BusyStage& operator=(const BusyStage&) = delete;

    std::unique_ptr<engine::testing::HeadlessGame> game;

  private:
    // A finger held down in the middle of the field, as a player drills a shaft.
    void DrillDown() {
        const engine::Vector2 finger{320.0f, 500.0f};
        game->Press(finger);
        for (int i = 0; i < 3; ++i)
            game->Move({finger.x, finger.y - 10.0f * static_cast<float>(i + 1)});
        for (int i = 0; i < 240; ++i)
            game->Move({finger.x, finger.y - 30.0f});
        game->Release({finger.x, finger.y - 30.0f});
    }
    // Four cells in view become coin blocks that drop their five coins each at once.
    void ScatterCoins() {
        auto* stage = engine::GameObject::FindObjectOfType<Stage_Manager>();
        if (!stage) return;
        int seen = 0;
        int dropped = 0;
        for (std::size_t hai = 0; hai < stage->cells().size(); ++hai) {
            Ice* cell = stage->cells()[hai].get();
            engine::SpriteRenderer* picture = cell ? cell->_iceSprite.get() : nullptr;
            if (!picture || cell->spent() || !picture->isVisible()) continue;
            if (seen++ % 6 != 0) continue;
            stage->Place_Cell(static_cast<int>(hai), kCoinBlock);
            cell->item_chk(0.0f);
            if (++dropped == kCoinBlocks) return;
        }
    }
    static constexpr int kCoinBlock = 6;
    static constexpr int kCoinBlocks = 4;
};

}  // namespace bench
