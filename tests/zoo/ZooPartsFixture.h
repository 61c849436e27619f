#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "framework/OrvaneRec.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "scenes/tansaku/TansakuStageParts.h"
#include "scenes/zoo/ZooBookPart.h"
#include "scenes/zoo/ZooChooserPart.h"
#include "scenes/zoo/ZooVisitorPart.h"
#include "services/AdMobManager.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/foundation/RootSceneFixture.h"
#include "tests/stage/ScriptedStageRandom.h"
#include "zoo/Book_Manager.h"
#include "zoo/Level_Cup_Manager.h"
#include "zoo/TansakuEria_Manager.h"
#include "zoo/Zoo_Ad_Manager.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

namespace zootest {

// A pen as the keeper's refill reaches it: it counts the refills and fills up to 20.
class PenProbe : public engine::Component {
  public:
    static void Methods(engine::MethodTable<PenProbe>& table) {
        table.Bind("Esa_hojyuu_set", &PenProbe::Esa_hojyuu_set);
    }
    void Esa_hojyuu_set() { ++refills; }
    int refills = 0;
};

// What the parts scene made, for the tests to reach.
struct ZooParts {
    UI_Coin_Manager* coins = nullptr;
    Character_Message_Manager* box = nullptr;
    Zoo_Small_Sprite_Manager* sprites = nullptr;
    Book_Manager* book = nullptr;
    Level_Cup_Manager* cup = nullptr;
    TansakuEria_Manager* chooser = nullptr;
    Zoo_Ad_Manager* ads = nullptr;
    std::array<PenProbe*, Zoo_Ad_Manager::kPens> pens{};
};

// The zoo's screens of this folder on one page, with the services of the boot scene, the question
// box, the coin counter and the ad notice around them, as the zoo scene holds them.
class ZooPartsTest : public roottest::RootTest {
  protected:
    static constexpr const char* kScene = "ZooParts";

    // Starts the game on the parts scene with the save that `progress` makes.
    void Launch(const std::function<void(SaveData&)>& progress, const std::string& language = "en") {
        const std::filesystem::path data = SavedGame([&](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Language = language == "zh" ? 0 : language == "th" ? 2 : 1;
            progress(save);
        });
        engine::testing::HeadlessOptions options;
        options.scene = kScene;
        options.language = language;
        options.dataDir = data;
        options.registerScenes = [this] {
            scenes::RegisterAllScenes();
            engine::SceneManager::RegisterScene(kScene, [this](engine::Scene&) { Build(); });
        };
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->Step(2);
    }

    // A tap off the centre of the named object, as a thumb lands.
    void Tap(std::string_view name, engine::Vector2 offset = {7.0f, -5.0f}) {
        const std::optional<engine::Vector2> centre = game->CentreOf(name);
        ASSERT_TRUE(centre) << name << " is not on screen";
        game->Press(*centre + offset);
        game->Release(*centre + offset);
    }
    static bool Shown(std::string_view name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    static std::string MessageText() {
        if (!Shown("Message_Text")) return "";
        return engine::GameObject::Find("Message_Text")->GetComponent<engine::Text>()->text;
    }
    static bool AdOnScreen() {
        return Shown(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kOverlayName);
    }

    ZooParts parts;
    stagetest::ScriptedStageRandom random;  // the visitor's draws, in order

  private:
    void Build() {
        if (!engine::GameObject::FindWithTag(AdMobManager::kTag)) {
            engine::GameObject::Create("OrvaneRec")->AddComponent<OrvaneRec>();
            engine::GameObject* facade = engine::GameObject::Create("AdMobManager");
            facade->SetTag(std::string(AdMobManager::kTag));
            facade->AddComponent<AdMobManager>();
            roottest::BuildServices();
        }
        // The screens' canvases stand beside the page's, not under it, so that their own orders count.
        engine::GameObject* root = engine::GameObject::Create("Zoo");
        engine::GameObject* page = engine::GameObject::Create("Canvas_Zoo", root);
        page->AddComponent<engine::RectTransform>();
        page->AddComponent<engine::Canvas>();
        parts.coins = scenes::BuildCoinCounter(page, {0, 500});
        parts.box = scenes::BuildStageMessageBox(root);
        // The zoo's portraits: 4 the keeper, 5 the visitor, 6 the notice, 7 the best trophy.
        parts.box->_sprite_Image = {"Chara_Hakase", "Chara_1", "Chara_2",       "Chara_3",
                                    "Siikuin",      "Eigyo",   "Chara_Osirase", "Chara_Cup"};
        Ad_Serifu_Mangaer* notice = scenes::BuildAdNotice(root);

        parts.sprites = root->AddComponent<Zoo_Small_Sprite_Manager>();
        parts.sprites->_lock = "Lock40/?";
        std::array pictures{&parts.sprites->_zoo0, &parts.sprites->_zoo1, &parts.sprites->_zoo2,
                            &parts.sprites->_zoo3};
        for (std::size_t stg = 0; stg < pictures.size(); ++stg) {
            for (std::size_t nam = 0; nam < pictures[stg]->size(); ++nam)
                (*pictures[stg])[nam] = fmt::format("Zoo{}/{}", stg, nam);
        }
        parts.book = scenes::BuildEncyclopedia(root, parts.sprites);
        parts.cup = scenes::BuildTrophy(page, {220, 380}, parts.sprites, parts.box);
        parts.chooser = scenes::BuildAreaChooser(root, parts.box, parts.coins);
        parts.ads = scenes::BuildVisitorAndKeeper(root, {page, {-200, -300}, page, {200, -300}}, parts.coins,
                                                  parts.box, notice);
        parts.ads->_random = &random;
        for (std::size_t i = 0; i < parts.pens.size(); ++i) {
            parts.pens[i] =
                engine::GameObject::Create(fmt::format("Pen{}", i), root)->AddComponent<PenProbe>();
            parts.ads->_zoo_set[i] = parts.pens[i]->gameObject();
        }
    }
};

}  // namespace zootest
