#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "stage/UI_Coin_Manager.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/Rieki_Manager.h"

namespace zootest {

// The zoo scene at 60 frames a second, on a save the test crafts before the scene loads.
class ZooTest : public ::testing::Test {
  protected:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    void TearDown() override { game.reset(); }

    // Crafts the save (language English unless the test says otherwise), then loads the zoo.
    void Load(const std::function<void(SaveData&)>& craft = {}, const std::string& language = "en") {
        game.reset();  // one engine at a time: a game's end resets the engine
        engine::testing::HeadlessOptions options;
        options.registerScenes = scenes::RegisterAllScenes;
        options.language = language;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        start = game->clockTicks();
        SaveData& save = SaveData::Instance();
        save.My_Language = 1;
        save.Flg = true;
        save.ReviewCnt = 1;  // the review question of a first counted visit would stand over the map
        if (craft) craft(save);
        Reload();
    }

    // Loads the zoo (again) on the save as it stands, as coming back from another scene does.
    void Reload() {
        engine::SceneManager::LoadScene("Zoo");
        game->Step(2);
        map = engine::GameObject::FindObjectOfType<Canvas_Scroll>();
        income = engine::GameObject::FindObjectOfType<Rieki_Manager>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(income, nullptr);
    }

    // Where the player sees an object, in reference units from the lower-left.
    engine::Vector2 Centre(const std::string& name) const {
        const std::optional<engine::Vector2> at = game->CentreOf(name);
        EXPECT_TRUE(at.has_value()) << name;
        return at.value_or(engine::Vector2{});
    }
    // The same as a canvas position from the middle, as the layout writes it.
    engine::Vector2 Local(const std::string& name) const {
        return Centre(name) - engine::Vector2{320.0f, 568.0f};
    }

    // Runs frames until the map rests.
    void Settle(int frames = 120) {
        for (int i = 0; i < frames && map->_moveChk; ++i)
            game->Step();
        game->Step();
    }
    // Puts an animal into the zoo with that many thaws.
    static void Thaw(SaveData& save, int stg, int nam, int count) {
        const std::array counts{&save.Book0_Zoo_Cnt, &save.Book1_Zoo_Cnt, &save.Book2_Zoo_Cnt,
                                &save.Book3_Zoo_Cnt};
        (*counts[static_cast<std::size_t>(stg)])[static_cast<std::size_t>(nam)] = count;
    }
    static std::int64_t& Stamp(int stg, int nam) { return *Rieki_Manager::Time_Old(stg, nam); }
    static int& Feed(SaveData& save, int stg, int basyo) {
        const std::array feed{&save.Zoo_Esa_0, &save.Zoo_Esa_1, &save.Zoo_Esa_2, &save.Zoo_Esa_3};
        return (*feed[static_cast<std::size_t>(stg)])[static_cast<std::size_t>(basyo)];
    }
    // A stamp `seconds` before the moment the scene loads.
    std::int64_t Before(double seconds) const {
        return start - static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond));
    }
    // Runs until the first offline pass has run.
    void WaitForFirstPass() {
        for (int i = 0; i < 60 && !income->_old_time_chk; ++i)
            game->Step();
    }
    bool PopupShown() const { return income->_rieki_canvas && income->_rieki_canvas->activeSelf(); }
    std::string PopupText() const { return income->_text_rieki ? income->_text_rieki->text : std::string(); }
    int Displayed() const;
    int Saved() const { return SaveData::Instance().My_Coin; }

    float CameraX() const { return map->_cameraTransform->transform().localPosition.x; }

    std::unique_ptr<engine::testing::HeadlessGame> game;
    Canvas_Scroll* map = nullptr;
    Rieki_Manager* income = nullptr;
    std::int64_t start = 0;
};

inline int ZooTest::Displayed() const {
    return engine::GameObject::FindObjectOfType<UI_Coin_Manager>()->_local_coin;
}

}  // namespace zootest
