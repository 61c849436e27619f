#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "zoo/lab/Kenkyu_Base.h"

namespace labtest {
namespace {

class KenkyuTest : public LaboTest {
  protected:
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
        game->StepSeconds(1.4f);  // never across a step: the change waits for the next 3 s mark
        EXPECT_EQ(Ugoki("Kenkyu_1", 0), before);
        game->StepSeconds(1.6f);
        seen.insert(Ugoki("Kenkyu_1", 0));
        EXPECT_EQ(Ugoki("Kenkyu_1", 1), Ugoki("Kenkyu_1", 0));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(KenkyuTest, TheRestlessResearcherMovesOnlyItsFirstAnimatorThroughItsThreePoses) {
    std::set<int> seen;
    for (int i = 0; i < 120; ++i) {
        game->StepSeconds(0.5f);
        seen.insert(Ugoki("Kenkyu_4", 0));
        ASSERT_EQ(Ugoki("Kenkyu_4", 1), 0);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace labtest
