/*
 * Starts the exploration scene without a window for each test, gathers the names its objects hold
 * or can switch to, and checks that a painter serves them. CellPictures collects what the ice can
 * show, and ScenePictures builds on it with renderers, images, animators, backgrounds and the
 * result screen. Where pictures must also differ, Pixels paints them at a small square size and
 * packs them into numbers, and a set of those lists reveals a repeat. The components are read from
 * the running game, so they are used only while it lives.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/PicturePainters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/AllComponents.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "foundation/Character_Message_Manager.h"
#include "scenes/SceneRegistry.h"
#include "stage/Haikei_Sprite_Manager.h"
#include "stage/Ice.h"
#include "stage/Result_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "tests/art/HeldPictures.h"

namespace {

using engine::PaintedPictures;

// The exploration scene as a player opens it, and every picture name it can show.
class StagePicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::testing::HeadlessOptions options;
        options.scene = "Tansaku";
        options.registerScenes = scenes::RegisterAllScenes;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->Step();
    }
    void TearDown() override { game.reset(); }

    template <class T>
    static std::vector<T*> All() {
        return engine::testing::AllComponentsOfType<T>();
    }

    // What the ice cells can show: the cell set of every kind and the animals' and capsules' cells.
    static std::set<std::string> CellPictures() {
        std::set<std::string> names;
        // The picture set is taken from the first ice cell, so the scene must hold at least one,
        // with its set already assigned.
        const Ice* cell = All<Ice>().front();
        const Ice_Pictures& set = *cell->_pictures;
        for (const std::string* one :
             {&set._ice_Syurui0, &set._ice_Syurui1, &set._ice_Syurui2, &set._ice_Syurui3, &set._ice_Syurui4,
              &set._ice_Syurui5, &set._ice_Syurui6, &set._ice_Syurui7, &set._ice_Syurui8, &set._ice_Ushiro0,
              &set._ice_Ushiro1, &set._ice_Ushiro2, &set._ice_Ushiro3, &set._ice_Ushiro4})
            names.insert(*one);
        for (const auto* many : {&set._ice_Hibi_2, &set._ice_Hibi_3, &set._ice_Hibi_4, &set._ice_Break_1,
                                 &set._ice_Break_2, &set._ice_Break_3, &set._ice_Break_4})
            names.insert(many->begin(), many->end());
        const Zoo_Sprite_Manager* zoo = All<Zoo_Sprite_Manager>().front();
        // Kinds lie ten apart and the numbers between them are parts: a kind 120 whose shape
        // counts two parts asks for 120 and 121. Each step must have a shape, since the result of
        // ShapeOf is used without a test for null.
        for (int kind = Zoo_Sprite_Manager::kFirstKind; kind <= Zoo_Sprite_Manager::kLastKind; kind += 10) {
            names.insert(zoo->ZooSpriteP(kind));
            for (int part = 0; part < Zoo_Sprite_Manager::ShapeOf(kind)->count; ++part)
                names.insert(zoo->ZooSprite(kind + part));
        }
        names.insert(zoo->ZooSprite(1000));
        names.insert(zoo->ZooSprite(1001));
        return names;
    }

    // Every picture the scene's objects hold or can switch to.
    static std::set<std::string> ScenePictures() {
        std::set<std::string> names = CellPictures();
        for (const auto* sprite : All<engine::SpriteRenderer>())
            names.insert(sprite->sprite);
        arttest::AddImageAndAnimatorPictures(names);
        // Backgrounds and result poses are read from their lists, not only from the renderers, so
        // pictures that are not on show at the moment are covered too.
        for (const auto* backgrounds : All<Haikei_Sprite_Manager>())
            for (const auto* area :
                 {&backgrounds->Stage_0, &backgrounds->Stage_1, &backgrounds->Stage_2, &backgrounds->Stage_3})
                names.insert(area->begin(), area->end());
        for (const auto* result : All<Result_Manager>())
            names.insert(result->_playerSprite.begin(), result->_playerSprite.end());
        names.erase("");
        return names;
    }

    // A painted picture's pixels, row by row, and how many of them are not transparent.
    static std::vector<std::uint32_t> Pixels(const std::string& name, int size, int* opaque = nullptr) {
        const engine::Texture* picture =
            PaintedPictures::Get().Find(name, {static_cast<float>(size), static_cast<float>(size)});
        std::vector<std::uint32_t> pixels;
        // A name that nothing serves gives an empty list and leaves the caller's count as it was,
        // so callers start it at zero.
        if (!picture) return pixels;
        int seen = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                const engine::Color c = picture->GetPixel(x, y);
                // Faint pixels up to this alpha count as transparent; a half-transparent one
                // counts as seen, whatever the parameter's name suggests.
                if (c.a > 0.05f) ++seen;
                // One byte a channel with red on top: red 1, green 0, blue 0.5 and alpha 1 become
                // 0xFF007FFF, as 127.5 is cut to 127. Colours that differ by less than one such
                // step can pack to the same number.
                pixels.push_back(static_cast<std::uint32_t>(c.r * 255) << 24 |
                                 static_cast<std::uint32_t>(c.g * 255) << 16 |
                                 static_cast<std::uint32_t>(c.b * 255) << 8 |
                                 static_cast<std::uint32_t>(c.a * 255));
            }
        if (opaque) *opaque = seen;
        return pixels;
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;
};

TEST_F(StagePicturesTest, EveryPictureAnIceCellCanShowIsDrawn) {
    const std::set<std::string> names = CellPictures();
    // Guards the loop below, which would pass on a short list. The names are a set, so repeats do
    // not help to reach the number.
    ASSERT_GT(names.size(), 100u) << "the kinds, backs, cracks, shards, animals and capsule halves";
    for (const std::string& name : names)
        EXPECT_TRUE(PaintedPictures::Get().Serves(name)) << name;
}

TEST_F(StagePicturesTest, EachBlockKindPaintsAPictureOfItsOwn) {
    const Ice_Pictures& set = *All<Ice>().front()->_pictures;
    const std::vector<std::string> kinds{set._ice_Syurui0, set._ice_Syurui1, set._ice_Syurui2,
                                         set._ice_Syurui3, set._ice_Syurui4, set._ice_Syurui5,
                                         set._ice_Syurui6, set._ice_Syurui7, set._ice_Syurui8};
    // Keyed by the pixels themselves: insert reports false when an earlier kind painted exactly
    // the same list.
    std::set<std::vector<std::uint32_t>> seen;
    for (const std::string& kind : kinds) {
        int opaque = 0;
        const std::vector<std::uint32_t> pixels = Pixels(kind, 64, &opaque);
        // More than 2048 of the 4096 pixels must show.
        EXPECT_GT(opaque, 64 * 64 / 2) << kind << " fills most of its cell";
        EXPECT_TRUE(seen.insert(pixels).second) << kind << " looks like another kind";
    }
    // One, two and three cracks: each frame shows more than the one before.
    int before = 0;
    // Compares amounts, not places: counts of 40, 90 and 150 pass, while 40 and 40 fail. The first
    // frame is held against zero, so it must show something as well.
    for (const std::string& crack : set._ice_Hibi_4) {
        int marked = 0;
        Pixels(crack, 64, &marked);
        EXPECT_GT(marked, before) << crack;
        before = marked;
    }
}

TEST_F(StagePicturesTest, AnAnimalFrozenInIceShowsItsOwnSpecies) {
    const Zoo_Sprite_Manager* zoo = All<Zoo_Sprite_Manager>().front();
    const std::string cell = zoo->ZooSprite(120);
    const std::vector<std::uint32_t> drawn = Pixels(cell, 64);
    // An empty list would differ from any painted one and let the comparisons below pass without a
    // picture.
    ASSERT_FALSE(drawn.empty());
    EXPECT_NE(drawn, Pixels(zoo->ZooSprite(121), 64)) << "each cell shows its own part of the animal";
    // The same cell with no species named holds the generic animal instead.
    const std::string generic = cell.substr(0, cell.rfind('/')) + "/-1--1";
    // The generic name keeps all up to the last slash and replaces what follows, so a cell called
    // A/B/3 is compared with A/B/-1--1.
    EXPECT_NE(drawn, Pixels(generic, 64));
    // Kinds laid in the same shape hold different animals.
    std::set<std::vector<std::uint32_t>> kinds;
    for (const int kind : {110, 200, 220})
        EXPECT_TRUE(kinds.insert(Pixels(zoo->ZooSpriteP(kind), 64)).second) << kind;
}

}  // namespace

namespace {

TEST_F(StagePicturesTest, ThePlayerHasADrawnPictureForEveryPoseAndEachPoseItsOwn) {
    auto* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    const auto* animator = player->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    std::set<std::vector<std::uint32_t>> seen;
    int poses = 0;
    for (const engine::AnimatorState& state : animator->controller()->states()) {
        // Ends the test before front() is called on an empty list of frames.
        ASSERT_FALSE(state.frames.empty()) << state.name;
        ++poses;
        for (const auto& frame : state.frames)
            EXPECT_TRUE(PaintedPictures::Get().Serves(frame.sprite)) << frame.sprite;
        // Only the first frame stands for the pose here. Later frames must be served, but they may
        // repeat a picture of another pose.
        EXPECT_TRUE(seen.insert(Pixels(state.frames.front().sprite, 60)).second)
            << state.name << " looks like another pose";
    }
    // An exact number, so a state added to or taken from the player's controller has to be matched
    // here.
    EXPECT_EQ(poses, 14);
}

}  // namespace

namespace {

TEST_F(StagePicturesTest, EveryPictureOfTheStageItselfIsDrawn) {
    // The people of the story and the rescue list draw their own cast; the darkness below the lit
    // shaft is a plain dark band.
    const auto others = [](const std::string& name) {
        // Of the Chara_ names only Chara_Kanojyo stays in the check; one such as Chara_Entyo is
        // passed over.
        return name.starts_with("Kyugo") || (name.starts_with("Chara_") && name != "Chara_Kanojyo") ||
               name.starts_with("Stage/");
    };
    int drawn = 0;
    for (const std::string& name : ScenePictures()) {
        if (others(name)) continue;
        EXPECT_TRUE(PaintedPictures::Get().Serves(name)) << name;
        ++drawn;
    }
    // Counted after the skipped names are gone, so those cannot make up for missing pictures of
    // the stage.
    EXPECT_GT(drawn, 150);
}

TEST_F(StagePicturesTest, EachAreaHasItsOwnSkyAndCave) {
    const auto* backgrounds = All<Haikei_Sprite_Manager>().front();
    // Declared outside both loops, so the twelve strips, three for each of four areas, must differ
    // across areas as well as within one.
    std::set<std::vector<std::uint32_t>> seen;
    for (const auto* area :
         {&backgrounds->Stage_0, &backgrounds->Stage_1, &backgrounds->Stage_2, &backgrounds->Stage_3}) {
        ASSERT_EQ(area->size(), 3u);
        for (const std::string& strip : *area) {
            int opaque = 0;
            const std::vector<std::uint32_t> pixels = Pixels(strip, 48, &opaque);
            // A single pixel at or below the alpha limit in Pixels makes the two numbers differ,
            // so a strip may have no gaps.
            EXPECT_EQ(opaque, static_cast<int>(pixels.size())) << strip << " covers its whole strip";
            EXPECT_TRUE(seen.insert(pixels).second) << strip;
        }
    }
}

}  // namespace
