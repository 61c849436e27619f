#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "scenes/SceneRegistry.h"

namespace tutorialtest {

// The whole game from its start scene, with that data folder, as a player starts it.
inline std::unique_ptr<engine::testing::HeadlessGame> StartTheGame(std::filesystem::path dataDir) {
    engine::testing::HeadlessOptions options;
    options.scene = scenes::kStartScene;
    options.registerScenes = scenes::RegisterAllScenes;
    options.dataDir = std::move(dataDir);
    return std::make_unique<engine::testing::HeadlessGame>(std::move(options));
}

// Taps as a new player in the tutorial does: on the highlighted control while the finger points at
// it, on the line while one shows (a tap on a typing line completes it). False when the tutorial
// asks for nothing now.
inline bool TutorialTap(engine::testing::HeadlessGame& game) {
    for (const char* target : {"Btn_Rect", "Serifu_Tap"}) {
        if (game.CentreOf(target)) return game.Click(target);
    }
    return false;
}

// Follows the tutorial until the scene of that name has come and the tutorial leaves the player to
// play it, or until `count` is reached; a scene change's fade is waited out on the way.
template <class Done>
void FollowTheTutorial(engine::testing::HeadlessGame& game, Done done, int seconds = 120) {
    for (int i = 0; i < seconds * 4 && !done(); ++i) {
        TutorialTap(game);
        game.StepSeconds(0.25f);
    }
}

inline std::string Scene() {
    return engine::SceneManager::GetActiveScene().name();
}

}  // namespace tutorialtest
