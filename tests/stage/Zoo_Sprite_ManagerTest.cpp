#include "stage/Zoo_Sprite_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/SharedParts.h"

namespace {

class Zoo_Sprite_ManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        sprites = scenes::BuildZooSprites(engine::GameObject::Create("Zoo_Sprite_Manager"));
    }
    void TearDown() override { engine::Engine::Reset(); }
    Zoo_Sprite_Manager* sprites = nullptr;
};

struct PictureCase {
    int nam;
    const char* cell;   // ZooSprite
    const char* whole;  // ZooSpriteP
};

// A stored number of any part shows the whole block; capsule halves show themselves either way.
constexpr PictureCase kPictures[] = {
    {110, "Zoo110_0", "ZooP110"},
    {112, "Zoo110_2", "ZooP110"},
    {123, "Zoo120_3", "ZooP120"},
    {284, "Zoo280_4", "ZooP280"},
    {330, "Zoo330_0", "ZooP330"},
    {1000, "Capsule_L", "Capsule_L"},
    {1001, "Capsule_R", "Capsule_R"},
    {50, "", ""},
    {0, "", ""},
};

TEST_F(Zoo_Sprite_ManagerTest, CellAndWholeBlockPicturesByStoredNumber) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.nam);
        EXPECT_EQ(sprites->ZooSprite(c.nam), c.cell);
        EXPECT_EQ(sprites->ZooSpriteP(c.nam), c.whole);
    }
}

TEST_F(Zoo_Sprite_ManagerTest, PartOutsideItsAnimalShowsNoPicture) {
    // 131 would be a second part of a one-cell animal.
    EXPECT_EQ(sprites->ZooSprite(131), "");
    EXPECT_EQ(sprites->KyugoSprite(21), "");
    EXPECT_EQ(sprites->KyugoSprite(20), "Kyugo_20");
}

struct RopeCase {
    int kind;
    int type;
    float x;
    float y;
};

constexpr RopeCase kRopes[] = {
    {130, 6, 0.0f, 0.0f},    {260, 8, 0.0f, 0.0f},   {310, 7, 0.45f, 0.0f},
    {290, 10, 0.9f, 0.0f},   {170, 4, 0.45f, -0.9f}, {220, 3, 0.45f, -0.9f},
    {270, 3, -0.45f, -0.9f}, {280, 9, 0.9f, -0.9f},  {340, 0, 0.0f, 0.0f},
};

TEST_F(Zoo_Sprite_ManagerTest, RopeTypeAndTopOffsetByAnimalKind) {
    for (const RopeCase& c : kRopes) {
        SCOPED_TRACE(c.kind);
        const Zoo_Sprite_Manager::Nawa_Shape shape = Zoo_Sprite_Manager::NawaShape(c.kind);
        EXPECT_EQ(shape.type, c.type);
        EXPECT_FLOAT_EQ(shape.top.x, c.x);
        EXPECT_FLOAT_EQ(shape.top.y, c.y);
    }
}

TEST_F(Zoo_Sprite_ManagerTest, RopeSegmentsByTypeAndCell) {
    EXPECT_EQ(sprites->NawaSprite(0, 0), "Nawa_Top");
    EXPECT_EQ(sprites->NawaSprite(9, 4), "Nawa9_4");
    EXPECT_EQ(sprites->NawaSprite(6, 1), "");
    EXPECT_EQ(sprites->NawaSprite(2, 0), "");
    EXPECT_EQ(sprites->NawaSprite(11, 0), "");
}

}  // namespace

namespace {

struct PullCase {
    int hai;
    int nam;
    std::vector<int> cells;
};

// A ring of 7 columns and 20 rows (140 cells).
const PullCase kPulls[] = {
    {30, 120, {30, 31, 37, 38}},      // 2 x 2 hit at its top left
    {38, 123, {30, 31, 37, 38}},      // ... and at its bottom right: the same four cells
    {10, 110, {10, 17, 18}},          // without the top right, hit at the top left
    {17, 111, {10, 17, 18}},          //   bottom left
    {18, 112, {10, 17, 18}},          //   bottom right
    {19, 161, {13, 19, 20}},          // without the top left, bottom left
    {133, 140, {133, 0}},             // two rows tall across the ring's last and first rows
    {2, 141, {135, 2}},               //   hit from below the wrap
    {50, 282, {43, 44, 50, 51, 52}},  // 3 x 2 without the top right, hit at its bottom left
    {22, 292, {20, 21, 22}},          // three wide, hit at the right
    {5, 130, {5}},
};

TEST(Zoo_Sprite_ManagerPull, EveryCellOfTheHitAnimalInShapeOrder) {
    for (const PullCase& c : kPulls) {
        SCOPED_TRACE(testing::Message() << c.nam << " at " << c.hai);
        EXPECT_EQ(Zoo_Sprite_Manager::Nawa_Cells(c.hai, c.nam, 7, 140), c.cells);
    }
}

TEST(Zoo_Sprite_ManagerPull, ANumberThatIsNoPartOfAnAnimalListsNothing) {
    EXPECT_TRUE(Zoo_Sprite_Manager::Nawa_Cells(5, 134, 7, 140).empty());
    EXPECT_TRUE(Zoo_Sprite_Manager::Nawa_Cells(5, 340, 7, 140).empty());
    EXPECT_TRUE(Zoo_Sprite_Manager::Nawa_Cells(5, 120, 0, 0).empty());
}

}  // namespace
