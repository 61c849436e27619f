#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "zoo/lab/Kenkyu_Base.h"

namespace labtest {
namespace {

class KenkyuTest : public LaboTest {
  protected:
    // The base set-up has to run before Launch builds the game. All three capsules start empty, so
    // no thaw is under way while the researchers are watched.
    void SetUp() override {
        LaboTest::SetUp();
        Launch([](SaveData& save) {
            save.Capsule = {Capsule_Manager::kEmpty, Capsule_Manager::kEmpty, Capsule_Manager::kEmpty};
        });
    }
    static int Ugoki(const std::string& figure, std::size_t animator) {
        const auto* researcher = GameObject::Find(figure)->GetComponent<Kenkyu_Base>();
        return researcher->_animator[animator]->GetInteger(Kenkyu_Base::kParameter);
    }
};

TEST_F(KenkyuTest, TheWavingResearcherStartsWavingThreeSecondsInAndMovesOnlyOnThreeSecondSteps) {
    // The laboratory came up during the walk in, a little over a second ago.
    float waited = 0.0f;
    // Small steps find the first mark to within 0.05 seconds, and the following checks are timed
    // from there. The limit ends the loop if the waving never starts.
    while (Ugoki("Kenkyu_1", 0) == 0 && waited < 3.0f) {
        game->StepSeconds(0.05f);
        waited += 0.05f;
    }
    EXPECT_GT(waited, 1.0f);
    EXPECT_LT(waited, 3.0f);
    EXPECT_EQ(Ugoki("Kenkyu_1", 0), 1);
    EXPECT_EQ(Ugoki("Kenkyu_1", 1), 1);
    std::set<int> seen;
    for (int step = 0; step < 20; ++step) {
        const int before = Ugoki("Kenkyu_1", 0);
        // The loop starts just after a mark, so 1.4 seconds stay inside the interval and the
        // further 1.6 cross the next mark. Together they make 3 seconds, which keeps every round
        // in the same phase.
        game->StepSeconds(1.4f);  // never across a step: the change waits for the next 3 s mark
        EXPECT_EQ(Ugoki("Kenkyu_1", 0), before);
        game->StepSeconds(1.6f);
        seen.insert(Ugoki("Kenkyu_1", 0));
        EXPECT_EQ(Ugoki("Kenkyu_1", 1), Ugoki("Kenkyu_1", 0));
    }
    // A pose may repeat from one mark to the next, so only the set over all 20 rounds tells that
    // both values occur.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(KenkyuTest, TheRestlessResearcherMovesOnlyItsFirstAnimatorThroughItsThreePoses) {
    std::set<int> seen;
    // One minute sampled every half second, to give all three poses time to turn up.
    for (int i = 0; i < 120; ++i) {
        game->StepSeconds(0.5f);
        seen.insert(Ugoki("Kenkyu_4", 0));
        ASSERT_EQ(Ugoki("Kenkyu_4", 1), 0);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// The researchers read the same in every language: their poses and tools are drawn with marks, not
// with words such as "Rest" or "Flask".
TEST_F(KenkyuTest, EveryPoseOfEveryResearcherIsDrawnWithoutWords) {
    std::set<std::string> pictures;
    for (int step = 0; step < 40; ++step) {
        for (int figure = 1; figure <= 5; ++figure) {
            const GameObject* body = GameObject::Find("Kenkyu_" + std::to_string(figure));
            ASSERT_NE(body, nullptr);
            pictures.insert(body->GetComponent<engine::Image>()->sprite);
            pictures.insert(body->FindChild("Flask")->GetComponent<engine::Image>()->sprite);
        }
        game->StepSeconds(0.5f);
    }
    EXPECT_GE(pictures.size(), 4u) << "the poses change what is drawn";
    for (const std::string& picture : pictures) {
        // A painted picture draws no label; a placeholder would show its label's words.
        if (engine::PaintedPictures::Get().Serves(picture)) continue;
        const std::string label = engine::SpriteLibrary::PlaceholderLabel(picture);
        EXPECT_TRUE(std::none_of(label.begin(), label.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c));
        })) << picture;
    }
}

}  // namespace
}  // namespace labtest
