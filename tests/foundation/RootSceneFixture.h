#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasMask.h"
#include "foundation/DateManager.h"
#include "foundation/FadeInOut.h"
#include "foundation/Kihon.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "foundation/StringEncryptor.h"
#include "tests/common/SavedRecord.h"

namespace roottest {

// The kept services as the boot scene holds them: audio, fade, persistent canvas, root manager.
inline void BuildServices(bool withRootManager = true) {
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject::Create("FadeInOut")->AddComponent<FadeInOut>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(1000);
    canvas->AddComponent<CanvasMask>();
    if (withRootManager) engine::GameObject::Create("DateManager")->AddComponent<DateManager>();
}

// Every name of the scene table as an empty screen with one canvas, plus "Root" with the services
// and whatever `extraRoot` adds to it.
inline std::function<void()> Scenes(std::function<void()> extraRoot = {}, bool withRootManager = true) {
    return [extraRoot, withRootManager] {
        engine::SceneManager::RegisterScene("Root", [extraRoot, withRootManager](engine::Scene&) {
            BuildServices(withRootManager);
            if (extraRoot) extraRoot();
        });
        for (const DateManager::SceneEntry& entry : DateManager::kScenes) {
            engine::SceneManager::RegisterScene(std::string(entry.name), [](engine::Scene& scene) {
                engine::GameObject* root = engine::GameObject::Create("Canvas_" + scene.name());
                root->AddComponent<engine::RectTransform>();
                root->AddComponent<engine::Canvas>();
            });
        }
    };
}

inline std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

inline std::string PlayingTrack() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || !audio->_bgmSource->isPlaying() || !audio->_bgmSource->clip()) return "";
    return audio->_bgmSource->clip()->name();
}

// Fresh process state for each test: the save file in the game's data folder and the boot flag
// down. (A game's start and end reset the engine, which forgets the record in memory and the
// run-time values of the stage tables.)
class RootTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcess(); }
    void TearDown() override {
        game.reset();
        ResetProcess();
        for (const auto& made : made_)
            std::filesystem::remove_all(made);
    }

    static void ResetProcess() {
        SaveData::SetDataFolder({});
        My_Date_Constants::Kihon::LoadCheck = false;
    }

    // A data folder holding a save file, as a player who has played before has one.
    std::filesystem::path SavedGame(const std::function<void(SaveData&)>& progress) {
        static int made = 0;
        folder_ =
            std::filesystem::temp_directory_path() / fmt::format("mirelund-root-{}-{}", ::getpid(), ++made);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        made_.push_back(folder_);
        SaveData::SetDataFolder(folder_);
        SaveData& save = SaveData::Instance();
        save.Flg = true;
        progress(save);
        save.Save();
        ResetProcess();
        return folder_;
    }

    // A data folder of this test, empty at first and kept across restarts of the game.
    const std::filesystem::path& Folder() {
        if (!folder_.empty()) return folder_;
        static int made = 0;
        folder_ =
            std::filesystem::temp_directory_path() / fmt::format("mirelund-root-{}-{}", ::getpid(), ++made);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        made_.push_back(folder_);
        return folder_;
    }

    // The save file's record as stored, read beside the running game's own record.
    static nlohmann::json SavedFile() {
        std::ifstream in(SaveData::GetSaveFilePath(), std::ios::binary);
        const std::string cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::optional<std::string> plain = StringEncryptor::Decrypt(cipher);
        return plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
    }

    // What a new process would read from the save file (the game's record is replaced by it).
    static SaveData& SavedRecord() { return testcommon::SavedRecord(); }

    void Start(std::function<void()> registerScenes, std::filesystem::path dataDir = {}) {
        engine::testing::HeadlessOptions options;
        options.scene = "Root";
        options.registerScenes = std::move(registerScenes);
        options.dataDir = std::move(dataDir);
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
    }

    // Covering, loading and uncovering at the default fade time, with a few frames to spare.
    void FinishChange() { game->StepSeconds(2.2f); }

    // The game from its boot scene, through the router's pause and the first scene change.
    void BootFrom(std::string scene, std::function<void()> registerScenes, std::filesystem::path dataDir) {
        engine::testing::HeadlessOptions options;
        options.scene = std::move(scene);
        options.registerScenes = std::move(registerScenes);
        options.dataDir = std::move(dataDir);
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->StepSeconds(0.55f);  // the router's pause after the title
        FinishChange();
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;

  private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> made_;  // every folder this test made, removed at its end
};

}  // namespace roottest
