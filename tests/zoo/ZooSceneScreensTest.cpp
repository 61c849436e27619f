#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "scenes/BootScene.h"
#include "scenes/SceneRegistry.h"
#include "tests/foundation/RootSceneFixture.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/Level_Cup_Manager.h"

namespace {

using Pens = std::array<int, 5>;

// The screens of this folder in the zoo scene itself: the keeper called by the map's no-feed marks and
// refilling the real pens, the signboards' encyclopedia and the main page's trophy.
class ZooSceneScreensTest : public roottest::RootTest {
  protected:
    void Launch(int stageOpen, const Pens& area0, const Pens& area1,
                const std::function<void(SaveData&)>& more = {}) {
        engine::testing::HeadlessOptions options;
        options.scene = scenes::kStartScene;  // the boot scene makes the ad facade
        options.registerScenes = scenes::RegisterAllScenes;
        options.dataDir = SavedGame([&](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Language = 1;
            save.Tyuto_Kobetu[2] = true;  // the first no-feed hint was read long ago
            save.ReviewCnt = 1;           // and the first review question answered
            save.Stage_Open = stageOpen;
            save.Zoo_Esa_0 = area0;
            save.Zoo_Esa_1 = area1;
            save.Zoo_Esa_2 = {0, 0, 0, 0, 0};
            save.Book0_Zoo_Cnt[0] = 1;
            save.Book1_Zoo_Cnt[5] = 1;
            if (more) more(save);
        });
        options.screenSize = screen;
        options.seed = seed;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->StepSeconds(0.55f);
        FinishChange();
        ASSERT_EQ(roottest::ActiveScene(), "Zoo");
    }
    bool Shown(std::string_view name) const {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) const {
        return Shown(name) ? engine::GameObject::Find(name)->GetComponent<engine::Text>()->text : "";
    }
    engine::Vector2 screen{640.0f, 1136.0f};
    std::uint32_t seed = 20240601;
    bool KeeperShown() const { return game->CentreOf("Btn_Siiku").has_value(); }
    void ToAreaPage() {
        ASSERT_TRUE(game->Click("Btn_Zoo_1"));
        game->StepSeconds(0.6f);
    }
};

TEST_F(ZooSceneScreensTest, AWatchedVideoFillsEveryPenOfTheOpenAreasAndTheKeeperLeaves) {
    Launch(1, {20, 0, 5, 20, 20}, {3, 20, 20, 0, 12});
    ToAreaPage();
    ASSERT_TRUE(KeeperShown()) << "an empty pen calls the keeper";
    ASSERT_TRUE(game->Click("Btn_Siiku"));
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Yes"
    game->StepSeconds(1.5f);                   // the desktop's video plays for a second
    const SaveData& save = SaveData::Instance();
    EXPECT_EQ(save.Zoo_Esa_0, (Pens{20, 20, 20, 20, 20}));
    EXPECT_EQ(save.Zoo_Esa_1, (Pens{20, 20, 20, 20, 20})) << "pens that were not empty are topped up too";
    EXPECT_EQ(save.Zoo_Esa_2, (Pens{0, 0, 0, 0, 0})) << "an area not open yet is left alone";
    ASSERT_TRUE(game->CentreOf("Btn_Message0"));
    ASSERT_TRUE(game->Click("Btn_Message0"));
    game->Step(2);
    EXPECT_FALSE(KeeperShown()) << "no pen is empty any more";
}

TEST_F(ZooSceneScreensTest, WithEveryPenFedTheKeeperStaysAway) {
    Launch(1, {20, 1, 5, 20, 20}, {3, 20, 20, 7, 12});
    ToAreaPage();
    EXPECT_FALSE(KeeperShown());
}

TEST_F(ZooSceneScreensTest, ASignboardOpensItsPensEncyclopediaAndTheTrophyExplainsItself) {
    Launch(1, {20, 20, 20, 20, 20}, {20, 20, 20, 20, 20});
    ToAreaPage();
    ASSERT_TRUE(game->Click("Btn_Kanban_0_1"));  // no animal of this pen is in the zoo yet
    EXPECT_FALSE(Shown("Canvas_Book"));
    ASSERT_TRUE(game->Click("Btn_Kanban_0_0"));
    ASSERT_TRUE(Shown("Canvas_Book"));
    EXPECT_EQ(TextOf("Text_Name"), "Horse");
    ASSERT_TRUE(game->Click("Book_Zoo0"));
    EXPECT_EQ(TextOf("Text_Syurui"), "【Brown】");
    ASSERT_TRUE(game->Click("Btn_PikUp_Exit"));
    ASSERT_TRUE(game->Click("Btn_Book_Exit"));
    EXPECT_FALSE(Shown("Canvas_Book"));

    ASSERT_TRUE(game->Click("Btn_Zoo_0"));
    game->StepSeconds(0.6f);
    ASSERT_TRUE(game->Click("Btn_Cup"));
    EXPECT_EQ(TextOf("Message_Text"), "A trophy for zoos whose animals average ★1-2.\nAim for ★5!");
}

// The zoo's question portraits and trophy cups are drawn with marks, so a Chinese or Thai player
// reads no English word on them.
TEST_F(ZooSceneScreensTest, PortraitsAndCupsCarryNoWords) {
    Launch(0, {20, 20, 20, 20, 20}, {20, 20, 20, 20, 20});
    std::vector<std::string> pictures;
    const auto* box = engine::GameObject::FindObjectOfType<Character_Message_Manager>();
    ASSERT_NE(box, nullptr);
    pictures.insert(pictures.end(), box->_sprite_Image.begin(), box->_sprite_Image.end());
    const auto* cup = engine::GameObject::FindObjectOfType<Level_Cup_Manager>();
    ASSERT_NE(cup, nullptr);
    pictures.insert(pictures.end(), cup->_sprite.begin(), cup->_sprite.end());
    ASSERT_EQ(pictures.size(), 13u);
    for (const std::string& picture : pictures) {
        const std::string label = engine::SpriteLibrary::PlaceholderLabel(picture);
        EXPECT_TRUE(std::none_of(label.begin(), label.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c));
        })) << picture;
    }
}

// Once the girl is in the zoo every area is open and five page buttons stand in their row: she stands
// clear of them, their no-feed marks and the menu, whole on the screen, and each button still turns
// to its page wherever a thumb lands on it.
TEST_F(ZooSceneScreensTest, WithTheGirlInTheZooEveryControlOfTheMainPageStaysClear) {
    const Pens full{20, 20, 20, 20, 20};
    Launch(3, full, full, [&full](SaveData& save) {
        save.Zoo_Esa_2 = full;
        save.Zoo_Esa_3 = full;
        save.Book_Kyugo[20] = true;
        save.Kanojyo_Put = 5;
    });
    ASSERT_TRUE(Shown("Kanojyo"));
    const engine::Rect girl =
        engine::GameObject::Find("Kanojyo")->GetComponent<engine::RectTransform>()->canvasRect();
    EXPECT_GE(girl.xMin(), 0.0f);
    EXPECT_LE(girl.xMax(), 640.0f);
    const auto clear = [&girl](const engine::GameObject& control) {
        const engine::Rect r = control.GetComponent<engine::RectTransform>()->canvasRect();
        return girl.xMax() <= r.xMin() || r.xMax() <= girl.xMin() || girl.yMax() <= r.yMin() ||
               r.yMax() <= girl.yMin();
    };
    std::vector<std::string> controls{"Btn_Tansaku", "Btn_Labo",   "Btn_Kyugo",  "Btn_Syakin",
                                      "Btn_Shop",    "Btn_Ending", "Btn_Cregit", "Btn_Tweet"};
    for (int page = 0; page <= 4; ++page)
        controls.push_back("Btn_Zoo_" + std::to_string(page));
    for (const std::string& name : controls) {
        const engine::GameObject* control = engine::GameObject::Find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(clear(*control)) << "she stands on " << name;
        for (const engine::GameObject* part : control->children())
            EXPECT_TRUE(!part->activeSelf() || clear(*part))
                << "she stands on " << name << "/" << part->name();
    }

    auto* map = engine::GameObject::FindObjectOfType<Canvas_Scroll>();
    ASSERT_NE(map, nullptr);
    for (int page = 1; page <= 4; ++page) {
        const std::string name = "Btn_Zoo_" + std::to_string(page);
        for (const engine::Vector2 thumb : {engine::Vector2{38, 38}, engine::Vector2{38, -38},
                                            engine::Vector2{-38, 38}, engine::Vector2{-38, -38}}) {
            SCOPED_TRACE(name + " touched at " + std::to_string(thumb.x) + ", " + std::to_string(thumb.y));
            ASSERT_TRUE(game->Click("Btn_Zoo_0"));
            game->StepSeconds(1.5f);
            const std::optional<engine::Vector2> centre = game->CentreOf(name);
            ASSERT_TRUE(centre);
            game->Press(*centre + thumb);
            game->Release(*centre + thumb);
            game->StepSeconds(1.5f);
            EXPECT_EQ(map->_serect_nam, page);
        }
    }
}

// The keeper and the visitor stand on the first area's page beside the page buttons: every part of
// them is on the portrait screen and clear of the buttons, their marks and the banner, in a window of
// the portrait's shape, a taller and a wider one, and a thumb on either opens his question.
TEST_F(ZooSceneScreensTest, TheKeeperAndTheVisitorStandWholeBesideThePageButtons) {
    const Pens full{20, 20, 20, 20, 20};
    for (const engine::Vector2 window :
         {engine::Vector2{640, 1136}, engine::Vector2{640, 1500}, engine::Vector2{1400, 1136}}) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        screen = window;
        // The visitor comes to one zoo start in two: the next seed until he is there.
        for (seed = 1; seed <= 20; ++seed) {
            game.reset();
            Launch(3, {20, 0, 20, 20, 20}, full, [&full](SaveData& save) {
                save.Zoo_Esa_2 = full;
                save.Zoo_Esa_3 = full;
            });
            if (Shown("Btn_Eigyo")) break;
        }
        ASSERT_TRUE(Shown("Btn_Eigyo"));
        ToAreaPage();
        ASSERT_TRUE(KeeperShown());

        std::vector<engine::Rect> others;
        for (int page = 0; page <= 4; ++page) {
            const engine::GameObject* button = engine::GameObject::Find("Btn_Zoo_" + std::to_string(page));
            ASSERT_NE(button, nullptr);
            others.push_back(button->GetComponent<engine::RectTransform>()->canvasRect());
            for (const engine::GameObject* part : button->children())
                others.push_back(part->GetComponent<engine::RectTransform>()->canvasRect());
        }
        const engine::GameObject* banner =
            engine::GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kBannerName);
        ASSERT_TRUE(banner && banner->activeInHierarchy());
        for (const engine::GameObject* strip : banner->children())
            others.push_back(strip->GetComponent<engine::RectTransform>()->canvasRect());

        for (const char* figure : {"Btn_Eigyo", "Btn_Siiku"}) {
            std::vector<const engine::GameObject*> parts{engine::GameObject::Find(figure)};
            for (std::size_t i = 0; i < parts.size(); ++i)
                for (const engine::GameObject* child : parts[i]->children())
                    parts.push_back(child);
            for (const engine::GameObject* part : parts) {
                const engine::Rect r = part->GetComponent<engine::RectTransform>()->canvasRect();
                EXPECT_TRUE(r.xMin() >= 0.0f && r.xMax() <= 640.0f && r.yMin() >= 0.0f && r.yMax() <= 1136.0f)
                    << figure << "/" << part->name() << " is cut by the screen's edge at x " << r.xMin()
                    << " to " << r.xMax();
                for (const engine::Rect& other : others)
                    EXPECT_TRUE(other.xMax() <= r.xMin() || r.xMax() <= other.xMin() ||
                                other.yMax() <= r.yMin() || r.yMax() <= other.yMin())
                        << figure << "/" << part->name() << " covers a page button or the banner";
            }
        }
        for (const auto& [figure, question] :
             {std::pair{"Btn_Siiku", "Shall the keeper refill all the feed?"},
              std::pair{"Btn_Eigyo", "A salesperson"}}) {
            const std::optional<engine::Vector2> centre = game->CentreOf(figure);
            ASSERT_TRUE(centre);
            game->Press(*centre + engine::Vector2{12, -20});
            game->Release(*centre + engine::Vector2{12, -20});
            EXPECT_NE(TextOf("Message_Text").find(question), std::string::npos) << figure;
            ASSERT_TRUE(game->Click("Btn_Message1"));  // "No"
        }
        game.reset();
    }
}

// In a window wider than the portrait screen the pages beside the one on screen are neither drawn nor
// touched: a tap left of the screen, where the main page's exploration button would lie, opens nothing.
TEST_F(ZooSceneScreensTest, InAWideWindowTheNeighbouringPagesStayHidden) {
    screen = {1400, 1136};
    Launch(1, {20, 20, 20, 20, 20}, {20, 20, 20, 20, 20});
    ToAreaPage();
    const std::optional<engine::Vector2> search = game->CentreOf("Btn_Tansaku");
    ASSERT_TRUE(search);
    ASSERT_LT(search->x, 0.0f) << "the main page lies left of the screen";
    game->Press(*search);
    game->Release(*search);
    game->Step(30);
    EXPECT_FALSE(Shown("Canvas_TansakuEria")) << "a hidden page answered a tap";
    const std::unique_ptr<engine::Texture> picture = game->Capture();
    ASSERT_TRUE(picture);
    const engine::Vector2 pixel = game->ToScreen(*search);
    const engine::Color seen = picture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    EXPECT_LT(seen.r + seen.g + seen.b, 0.3f) << "the main page shows beside the screen";
}

}  // namespace
