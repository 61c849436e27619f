#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "foundation/DateManager.h"
#include "foundation/SaveData.h"
#include "scenes/SceneRegistry.h"
#include "tests/foundation/RootSceneFixture.h"

namespace storytest {

using roottest::ActiveScene;
using roottest::PlayingTrack;

// The whole game from its boot scene, for a player whose save the test writes.
class StoryTest : public roottest::RootTest {
  protected:
    void Boot(std::filesystem::path dataDir) {
        BootFrom(scenes::kStartScene, scenes::RegisterAllScenes, std::move(dataDir));
    }

    // A player past the opening and the tutorial, standing in the zoo.
    void BootWith(const std::function<void(SaveData&)>& progress) {
        Boot(SavedGame([&progress](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            progress(save);
        }));
    }

    // Changes scene as a screen does and steps until the new scene's component `T` is there, so that a
    // test sees the scene's first frames (the fade is still uncovering it).
    template <class T>
    T* ChangeTo(int index) {
        DateManager::ScreenChange(index);
        for (int i = 0; i < 240; ++i) {
            game->Step();
            if (T* found = engine::GameObject::FindObjectOfType<T>()) return found;
        }
        return nullptr;
    }

    // Steps until the object is active, at most `seconds`; false when it never shows.
    bool StepUntilShown(std::string_view name, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Shown(name)) return true;
            game->Step();
        }
        return Shown(name);
    }
    static bool Shown(std::string_view name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    void Tap(std::string_view name) { ASSERT_TRUE(game->Click(name)) << name; }
};

}  // namespace storytest
