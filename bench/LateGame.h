#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/DateManager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "scenes/SceneRegistry.h"
#include "zoo/Canvas_Scroll.h"

namespace bench {

// A player late in the game, booted as the game boots and walked into the zoo: all four areas
// open, every one of the 100 animals thawed at levels 1 to 5 (a few still NEW), the hints seen,
// a storage of dug ice and all three capsules thawing.
class LateGame {
  public:
    LateGame() {
        engine::Log::SetEnabled(false);
        engine::testing::HeadlessOptions options;
        options.registerScenes = scenes::RegisterAllScenes;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        Craft(SaveData::Instance());
        engine::SceneManager::LoadScene(scenes::kStartScene);
        game->StepSeconds(0.55f);  // the router's pause after the title
        FinishChange();
    }
    ~LateGame() {
        game.reset();
        engine::Log::SetEnabled(true);
    }
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    // Slides the zoo to a page, as its page button does, and waits until the map rests.
    bool ShowPage(int page) {
        auto* map = engine::GameObject::FindObjectOfType<Canvas_Scroll>();
        if (!map) return false;
        map->Btn_Scroll(page);
        for (int i = 0; i < 120 && map->_moveChk; ++i)
            game->Step();
        game->Step(30);
        return !map->_moveChk && map->_serect_nam == page;
    }

    // The laboratory, as the menu's button leads there; its capsules restart a moment ago.
    void EnterLabo() {
        DateManager::ScreenChange(SceneIndex::Labo);
        FinishChange();
    }

    // Moves the capsules' start a minute on, so that a long run never sees them finish.
    static void PushThawsBack() {
        for (SaveData::Ticks& start : SaveData::Instance().Capsule_Time)
            start += 60LL * kTicksPerSecond;
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;

  private:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    void FinishChange() { game->StepSeconds(2.2f); }

    void Craft(SaveData& save) {
        save.Flg = true;
        save.Opning = true;
        save.Tyuto_Cnt = 23;
        save.My_Language = 1;
        save.ReviewCnt = 1;  // the review question comes on a later visit
        save.Snd_Se = 1.0f;
        save.Snd_Bgm = 1.0f;
        save.My_Coin = 250'000;
        save.Stage_Open = 3;
        save.Syakin_Cnt = 6;
        save.Lv_Doriru = 2;
        save.Lv_Nawa = 1;
        save.Lv_Mirelund_Box = 2;
        save.Tyuto_Kobetu.fill(true);
        const std::array counts{&save.Book0_Zoo_Cnt, &save.Book1_Zoo_Cnt, &save.Book2_Zoo_Cnt,
                                &save.Book3_Zoo_Cnt};
        const std::array news{&save.Book0_NEW, &save.Book1_NEW, &save.Book2_NEW, &save.Book3_NEW};
        constexpr std::array kThaws{1, 2, 5, 10, 25, 3, 1, 7, 12, 1, 4, 2, 30};
        int total = 0;
        for (std::size_t stg = 0; stg < counts.size(); ++stg) {
            for (std::size_t nam = 0; nam < counts[stg]->size(); ++nam) {
                const int thaws = kThaws[(stg * 7 + nam) % kThaws.size()];
                (*counts[stg])[nam] = thaws;
                (*news[stg])[nam] = nam % 9 == 0;
                total += thaws;
            }
        }
        save.Kaitou_Cnt = total;
        for (int i = 0; i < 14; ++i)
            save.Mirelund_Box.push_back(110 + 10 * (i * 3 % 23) + i % 10);
        // The three longest thaws, started just now.
        save.Capsule = {280, 290, 330};
        save.Capsule_Time.fill(game->clockTicks());
    }
};

}  // namespace bench
