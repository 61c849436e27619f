/*
 * Paints people and story chapters by name and compares the results pixel by pixel, so that names
 * meant to differ are seen to differ and not merely to exist. The plain tests register the
 * painters and ask for names directly; the scene tests start a headless game and collect names
 * from the components found in it. Pixel comparisons go through the same helpers in both: Painted
 * turns a name into a list of colours, Same compares two lists, and ExpectDistinctPictures checks
 * a group against itself. A name that nothing serves gives an empty list, and two empty lists
 * count as the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/Pictures.h"
#include "art/people/PeoplePictures.h"
#include "art/people/PeopleTable.h"
#include "art/story/StoryPictures.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/Texture.h"
#include "engine/testing/AllComponents.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "foundation/Character_Message_Manager.h"
#include "scenes/SceneRegistry.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "tests/art/HeldPictures.h"
#include "zoo/Kyugo_Page_Pre.h"

namespace {

using engine::GameObject;
using engine::PaintedPictures;

// A painted picture as its pixels (empty when nothing serves the name), and whether any shows.
std::vector<engine::Color> Painted(const std::string& name, engine::Vector2 size, bool* visible = nullptr) {
    std::vector<engine::Color> pixels;
    const engine::Texture* picture = PaintedPictures::Get().Find(name, size);
    if (!picture) return pixels;
    bool any = false;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            pixels.push_back(picture->GetPixel(x, y));
            any = any || pixels.back().a > 0.05f;
        }
    // Written only once a picture was found, so a caller that passes a flag sets it to false
    // beforehand: a name that nothing serves leaves it untouched.
    if (visible) *visible = any;
    return pixels;
}

bool Same(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    // Only the number of pixels is compared, not width and height, so both lists must come from
    // pictures asked for at the same size. The match after it is exact: one channel of one pixel
    // is enough to tell two pictures apart.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) return false;
    return true;
}

// Pictures of names that differ pairwise, each painting something.
void ExpectDistinctPictures(const std::vector<std::string>& names, engine::Vector2 size) {
    // Runs in step with names, so that seen[other] is the picture of names[other] in the failure
    // message.
    std::vector<std::vector<engine::Color>> seen;
    for (const std::string& name : names) {
        bool visible = false;
        seen.push_back(Painted(name, size, &visible));
        EXPECT_TRUE(visible) << name << " paints something";
        // The newest picture is last in the list and must not meet itself, so the loop stops one
        // short: the first name meets no other, the second meets one and the third two, three
        // pairs for three names.
        for (std::size_t other = 0; other + 1 < seen.size(); ++other)
            EXPECT_FALSE(Same(seen[other], seen.back())) << name << " looks like " << names[other];
    }
}

// Every component of a type, shown or hidden.
template <class T>
std::vector<T*> All() {
    return engine::testing::AllComponentsOfType<T>();
}

// A scene started as the app starts it, and the pictures its objects hold or switch to.
class CastScene : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        engine::testing::HeadlessOptions options;
        options.scene = GetParam();
        options.registerScenes = scenes::RegisterAllScenes;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->Step();
    }
    void TearDown() override { game.reset(); }
    // Reads the components of the running game, so it is of use only between SetUp and TearDown.
    // The set keeps a picture held by several objects once.
    static std::set<std::string> Pictures() {
        std::set<std::string> names;
        arttest::AddImageAndAnimatorPictures(names);
        for (const auto* row : All<Kyugo_Page_Pre>()) {
            names.insert(row->_kyugoSprite.begin(), row->_kyugoSprite.end());
            names.insert(row->_question);
        }
        names.erase("");
        return names;
    }
    std::unique_ptr<engine::testing::HeadlessGame> game;
};

// These tests need the painters but no scene, so they start no game.
class PeoplePicturesTest : public ::testing::Test {
  protected:
    void SetUp() override { art::RegisterPictures(); }
};

}  // namespace

TEST_F(PeoplePicturesTest, EveryRescuedPersonHasAFigureAndAPortraitOfTheirOwn) {
    std::vector<std::string> figures;
    std::vector<std::string> faces;
    // Both lists are indexed by rescue number, which the comparison with the sleepers below relies
    // on. The girl is taken from the end of figures, so she has to stay the last of the rescued.
    for (int number = 0; number < art::people::kRescued; ++number) {
        figures.push_back(art::people::RescuedFigureName(number));
        faces.push_back(art::people::RescuedFaceName(number));
    }
    ExpectDistinctPictures(figures, {60, 72});
    ExpectDistinctPictures(faces, {48, 48});
    // Asleep in a capsule, each is still themselves, with their eyes shut.
    std::vector<std::string> sleepers;
    for (int number = 0; number < art::people::kRescued; ++number)
        sleepers.push_back(art::people::FaceName(art::people::Rescued(number).key, "Sleep"));
    ExpectDistinctPictures(sleepers, {48, 48});
    for (int number = 0; number < art::people::kRescued; ++number)
        EXPECT_FALSE(Same(Painted(sleepers[static_cast<std::size_t>(number)], {48, 48}),
                          Painted(faces[static_cast<std::size_t>(number)], {48, 48})))
            << number;
    // The girl of the story is rescue number 20 and looks as she does everywhere else.
    EXPECT_TRUE(
        Same(Painted(figures.back(), {60, 72}), Painted(art::people::FigureName("Kanojyo"), {60, 72})));
}

TEST_F(PeoplePicturesTest, TheDirectorTheGirlTheResearchersAndTheVisitorsEachLookTheirOwn) {
    std::vector<std::string> names;
    for (const char* key : {"Entyo", "Kanojyo", "Jyosyu", "Hakase", "Eigyo", "Siiku", "Player"})
        names.push_back(art::people::FigureName(key));
    // Researchers are numbered from 1, unlike the rescued, hence the bound that includes
    // kResearchers. They join the seven named people in one list, so each is compared with those
    // as well as with one another.
    for (int n = 1; n <= art::people::kResearchers; ++n)
        names.push_back(art::people::FigureName("Kenkyu" + std::to_string(n), "Rest"));
    ExpectDistinctPictures(names, {60, 72});
    // A researcher's three poses are three pictures.
    ExpectDistinctPictures(
        {art::people::FigureName("Kenkyu1", "Rest"), art::people::FigureName("Kenkyu1", "Wave"),
         art::people::FigureName("Kenkyu1", "Work")},
        {60, 72});
}

// The laboratory's researchers are young people beside its old professor, not his look-alikes.
TEST_F(PeoplePicturesTest, TheResearchersAreClearlyYoungerThanTheProfessor) {
    // Ages are compared as the numbers behind the enumerators, so Age has to list them from young
    // to old.
    const art::people::Age professor = art::people::Find("Hakase").age;
    for (const char* researcher : {"Kenkyu1", "Kenkyu2", "Kenkyu3", "Kenkyu5"}) {
        EXPECT_LT(static_cast<int>(art::people::Find(researcher).age), static_cast<int>(professor))
            << researcher;
        // Stricter than being younger than the professor alone: a researcher of age Adult fails
        // here whatever his age is.
        EXPECT_LT(static_cast<int>(art::people::Find(researcher).age),
                  static_cast<int>(art::people::Age::Adult))
            << researcher;
    }
}

TEST_F(PeoplePicturesTest, EveryStoryChapterIsAPictureOfItsOwn) {
    std::vector<std::string> chapters;
    for (int chapter = 0; chapter < art::story::kChapters; ++chapter)
        chapters.push_back("Story/" + std::to_string(chapter));
    ExpectDistinctPictures(chapters, {64, 64});
    ExpectDistinctPictures({"Syashin/❄", "Syashin/♥"}, {36, 60});
}

// Each message box's portraits: one painted picture an index, and a different one for each
// different person.
TEST_P(CastScene, EveryPortraitIndexOfTheMessageBoxesIsADistinctPicture) {
    // Counted because a scene without message boxes would run through the loop and check nothing.
    int boxes = 0;
    for (auto* box : All<Character_Message_Manager>()) {
        ++boxes;
        std::vector<std::string> portraits;
        for (const std::string& name : box->_sprite_Image) {
            if (name.empty()) continue;
            EXPECT_TRUE(PaintedPictures::Get().Serves(name)) << name;
            // The stage and the zoo show the director under two names, the same face.
            if (name.starts_with("Chara_Hakase") &&
                std::find(box->_sprite_Image.begin(), box->_sprite_Image.end(), "Chara_Entyo") !=
                    box->_sprite_Image.end())
                continue;
            // Several indices may name the same portrait. A list of A, B, A is reduced to A, B;
            // kept whole, the second A would be reported as looking like the first.
            if (std::find(portraits.begin(), portraits.end(), name) == portraits.end())
                portraits.push_back(name);
        }
        // Compared within one box only, so two boxes may show the same person.
        ExpectDistinctPictures(portraits, {48, 48});
    }
    const std::string scene = GetParam();
    // The three story scenes may do without message boxes; in the others at least one must have
    // been checked.
    if (scene != "Opning" && scene != "Ending" && scene != "Story") {
        EXPECT_GT(boxes, 0);
    }
}

// Every person, story picture and rescue list row the scene shows is drawn by a painter.
TEST_P(CastScene, EveryPictureOfPeopleAndTheStoryIsDrawn) {
    const bool story = std::string(GetParam()) == "Opning" || std::string(GetParam()) == "Story" ||
                       std::string(GetParam()) == "Ending";
    int drawn = 0;
    for (const std::string& name : Pictures()) {
        const bool cast =
            name.starts_with("Person/") || name.starts_with("Face/") || name.starts_with("Chara");
        // Counts the cast and the chapters only. In a story scene the other pictures must be
        // served too, but they do not help the count above zero.
        if (cast || name.starts_with("Story/")) ++drawn;
        if (cast || story) {
            EXPECT_TRUE(PaintedPictures::Get().Serves(name)) << name;
        }
    }
    EXPECT_GT(drawn, 0);
}

// The stage's trucks carry the rescued off as the people they are.
class StageCast : public CastScene {};
TEST_P(StageCast, TheRescuedTheStageCarriesOffAreThePeopleOfTheRescueList) {
    const auto sprites = All<Zoo_Sprite_Manager>();
    // Stops the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(sprites.empty());
    std::vector<std::string> rescued;
    for (int number = 0; number < art::people::kRescued; ++number) {
        rescued.push_back(sprites.front()->KyugoSprite(number));
        // Two names that nothing serves would also compare as the same; the check for distinct,
        // visible pictures after the loop rules that out.
        EXPECT_TRUE(Same(Painted(rescued.back(), {60, 72}),
                         Painted(art::people::RescuedFigureName(number), {60, 72})))
            << rescued.back();
    }
    ExpectDistinctPictures(rescued, {60, 72});
}

// Each test of CastScene runs once for each scene, two tests over six scenes making twelve runs,
// each with a game started by its own SetUp.
INSTANTIATE_TEST_SUITE_P(Scenes, CastScene,
                         ::testing::Values("Zoo", "Labo", "Tansaku", "Opning", "Story", "Ending"));
// StageCast is a fixture of its own so that its test runs for this one scene and not for all six.
INSTANTIATE_TEST_SUITE_P(Stage, StageCast, ::testing::Values("Tansaku"));
