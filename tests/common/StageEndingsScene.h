#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "scenes/SharedParts.h"
#include "scenes/tansaku/TansakuResultPart.h"

namespace testcommon {

// Stands in for the stage controller, the input lock and the player: writes down what it is told.
class StageRecorder : public engine::Component {
  public:
    static void Methods(engine::MethodTable<StageRecorder>& table) {
        table.Bind("Game_Stop", &StageRecorder::Game_Stop);
        table.Bind("Player_Anime", &StageRecorder::Player_Anime);
        table.Bind("Ad_Nawa_Get", &StageRecorder::Ad_Nawa_Get);
        table.Bind("Ad_Tairyoku_Get", &StageRecorder::Ad_Tairyoku_Get);
        table.Bind("Tairyoku_Nashi_End", &StageRecorder::Tairyoku_Nashi_End);
    }
    explicit StageRecorder(std::vector<std::string>& heard) : heard_(heard) {}
    void Game_Stop(bool locked) { heard_.push_back(locked ? "lock" : "unlock"); }
    void Player_Anime(int pose) { heard_.push_back("pose " + std::to_string(pose)); }
    void Ad_Nawa_Get() { heard_.push_back("rope"); }
    void Ad_Tairyoku_Get() { heard_.push_back("rice ball"); }
    void Tairyoku_Nashi_End() { heard_.push_back("run ends"); }

  private:
    std::vector<std::string>& heard_;
};

// The exploration stage's endings alone, in English: the message box, the ad notice, the result
// screen and the seller beside a player standing at x = 1 (so that the seller walks kSellerWalk
// seconds in and as long out), on the stage's canvas under the main camera. One StageRecorder
// plays the stage controller, the input lock and the player.
class StageEndingsScene {
  public:
    static constexpr float kSellerWalk = 2.5f;

    // Call from the scene's builder.
    void Build() {
        using engine::GameObject;
        SaveData::Instance().My_Language = 1;
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().localPosition = {0.0f, 0.0f, -10.0f};
        eye->AddComponent<engine::Camera>()->orthographicSize = 5.68f;
        GameObject* root = GameObject::Create("Stage_UI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        GameObject* player = GameObject::Create("Player", GameObject::Create("Field"));
        player->transform().localPosition = {1.0f, 2.0f, 0.0f};
        player->AddComponent<StageRecorder>(heard);
        auto* sprites = scenes::BuildZooSprites(GameObject::Create("Zoo_Sprite_Manager"));
        endings = scenes::BuildStageEndings(root, sprites, player, player, player);
    }

    std::vector<std::string> heard;
    scenes::StageEndings endings;
};

// A headless game whose start scene `name` is built by `build`, one frame in; `registerMore`
// registers the scenes it may move on to.
inline std::unique_ptr<engine::testing::HeadlessGame> StartScene(std::string name,
                                                                 std::function<void()> build,
                                                                 std::function<void()> registerMore = {}) {
    engine::testing::HeadlessOptions options;
    options.scene = name;
    options.registerScenes = [name, build = std::move(build), registerMore = std::move(registerMore)] {
        engine::SceneManager::RegisterScene(name, [build](engine::Scene&) { build(); });
        if (registerMore) registerMore();
    };
    auto game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
    game->Step();
    return game;
}

}  // namespace testcommon
