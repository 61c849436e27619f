#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Text.h"
#include "foundation/DateManager.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "tests/foundation/RootSceneFixture.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Ice_Open_Manager.h"
#include "zoo/lab/Setubi_Manager.h"

namespace labtest {

using engine::GameObject;
using engine::Vector2;

inline constexpr int kEnglish = 1;
// Where the laboratory's controls stand, from the middle of the 640 x 1136 screen.
inline constexpr Vector2 kStorageButton{0.0f, 445.0f};
inline constexpr Vector2 kFirstThawButton{-208.0f, 245.0f};
inline constexpr Vector2 kExitButton{-265.0f, 430.0f};
inline constexpr Vector2 kSetubiButton{0.0f, -380.0f};

// A returning player (tutorial done, English) who boots the game and walks from the zoo into the
// laboratory with the progress the test gives.
class LaboTest : public roottest::RootTest {
  protected:
    static constexpr const char* kClock = "2026-01-01T09:00:00";

    void Launch(const std::function<void(SaveData&)>& progress, const std::string& clock = kClock) {
        SaveProgress(progress);
        Boot(clock);
    }
    // Writes the returning player's save with the progress the test gives, without starting the game.
    void SaveProgress(const std::function<void(SaveData&)>& progress) {
        data_ = SavedGame([&](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Language = kEnglish;
            save.Capsule = {Capsule_Manager::kEmpty, 0, 0};
            progress(save);
        });
    }
    // Starts the game again on the same save, the clock at `clock`, and walks into the laboratory.
    void Boot(const std::string& clock) {
        engine::testing::HeadlessOptions options;
        options.scene = scenes::kStartScene;
        options.registerScenes = scenes::RegisterAllScenes;
        options.dataDir = data_;
        options.clock = clock;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->StepSeconds(0.55f);
        FinishChange();
        DateManager::ScreenChange(SceneIndex::Labo);  // the zoo menu's laboratory button
        FinishChange();
        ASSERT_EQ(roottest::ActiveScene(), "Labo");
        capsules = GameObject::FindObjectOfType<Capsule_Manager>();
        open = GameObject::FindObjectOfType<Ice_Open_Manager>();
        storage = GameObject::FindObjectOfType<Hokanko_Manager>();
        setubi = GameObject::FindObjectOfType<Setubi_Manager>();
        ASSERT_NE(capsules, nullptr);
        ASSERT_NE(open, nullptr);
        ASSERT_NE(storage, nullptr);
        ASSERT_NE(setubi, nullptr);
    }
    // Quits (which saves) and starts again later, the clock `seconds` after where it stood.
    void Restart(const std::string& clock) {
        game->Quit();
        game.reset();
        ResetProcess();
        Boot(clock);
    }

    // A tap a little off the control's centre, as a finger lands.
    void Tap(Vector2 at) {
        const Vector2 reference{at.x + 320.0f + 7.0f, at.y + 568.0f - 5.0f};
        game->Press(reference);
        game->Release(reference);
    }
    void TapCapsule(int slot) { ASSERT_TRUE(game->Click("Btn_Capsule_" + std::to_string(slot))); }
    void TapBoxButton(int button) { ASSERT_TRUE(game->Click("Btn_Message" + std::to_string(button))); }

    static std::string Label(const std::string& name) {
        const GameObject* object = GameObject::Find(name);
        const auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    static bool Shown(const std::string& name) {
        const GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    std::string SlotLabel(int slot) const {
        return capsules->_text_time[static_cast<std::size_t>(slot)]->text;
    }
    static bool BoxOpen() { return Shown("Canvas_Message"); }
    static std::string BoxText() { return Label("Message_Text"); }

    std::filesystem::path data_;
    Capsule_Manager* capsules = nullptr;
    Ice_Open_Manager* open = nullptr;
    Hokanko_Manager* storage = nullptr;
    Setubi_Manager* setubi = nullptr;
};

}  // namespace labtest
