/*
 * Takes a test from a crafted save to a running zoo and gives it the means to look around and tap
 * there. Launch writes the save into a data folder and boots from it; Restart boots from that
 * folder again, so it needs a Launch before it. Lookups go by object name and answer false or an
 * empty string when the object is missing, whereas a tap that cannot be made fails the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "scenes/BootScene.h"
#include "scenes/SceneRegistry.h"
#include "services/DeveloperContentServer.h"
#include "tests/foundation/RootSceneFixture.h"

namespace servicestest {

// The whole game from its boot scene into the zoo, on a save of a player past the tutorial that the
// test crafts, in English unless it says otherwise. Restart plays the same data folder again.
class ServicesZooTest : public roottest::RootTest {
  protected:
    // Both settings are static. The edition returns to its constant in Kihon, not simply to false.
    void TearDown() override {
        DeveloperContentServer::SetBase("");
        DeveloperContentServer::partnerEdition = My_Date_Constants::Kihon::Orvane;
        roottest::RootTest::TearDown();
    }

    void Launch(const std::function<void(SaveData&)>& craft = {}, int language = 1) {
        dataDir = SavedGame([&](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Language = language;
            save.Tyuto_Kobetu[0] = true;
            save.Tyuto_Kobetu[2] = true;
            save.Snd_Se = 1.0f;
            save.Snd_Bgm = 1.0f;
            // Runs last, so a test can override any value above, such as a Tyuto_Cnt of 22 for a
            // player still in the tutorial.
            if (craft) craft(save);
        });
        Boot();
    }
    // A new process on the same data folder.
    void Restart() {
        // The old game is gone before the process state is reset, and dataDir stays untouched, so
        // the boot reads the record that the last run left.
        game->Quit();
        game->Step();
        game.reset();
        ResetProcess();
        Boot();
    }
    void Boot() {
        BootFrom(std::string(scenes::kStartScene), scenes::RegisterAllScenes, dataDir);
        // A failure here returns from Boot only; the test body carries on.
        ASSERT_EQ(roottest::ActiveScene(), "Zoo");
    }

    bool Shown(std::string_view name) const {
        const engine::GameObject* object = engine::GameObject::Find(name);
        // An object that is switched on under a hidden parent counts as not shown.
        return object && object->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) const {
        const engine::GameObject* object = engine::GameObject::Find(name);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    std::string SpriteOf(std::string_view name) const {
        const engine::GameObject* object = engine::GameObject::Find(name);
        const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "";
    }
    void Tap(std::string_view name) {
        ASSERT_TRUE(game->Click(name)) << name;
        game->Step(2);
    }

    std::filesystem::path dataDir;
};

}  // namespace servicestest
