/*
 * Checks how the stage's ice cells answer the drill: how many hits a kind takes at a drill level,
 * what a hit costs and shows, what a burst leaves behind and how a refilled cell starts over. Lay
 * gives a cell its kind, Cell fetches its Ice and Message_Break delivers one hit, which can change
 * the cell, the player's `_tairyoku_cnt`, the stage's grid and the coins in the field. A burst
 * cell keeps its object and reports `spent`, so it can be hit or laid again. Cases mostly move on
 * to another row to keep clear of what the last one left.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "foundation/AudioManager.h"
#include "stage/Coin_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "tests/stage/SoundProbe.h"
#include "tests/stage/TansakuFixture.h"

namespace {

using stagetest::PlayingSE;
using stagetest::TansakuTest;

struct DrillCase {
    int kind;
    int level;                        // SaveData::Lv_Doriru
    int hitsToBurst;                  // 0: never bursts
    std::vector<std::string> cracks;  // the crack mark shown after each hit before the burst
    int staminaPerHit;
};

// Counts across the whole scene, so tests compare the number before and after instead of expecting
// a total.
int Coins() {
    return static_cast<int>(engine::GameObject::FindObjectsOfType<Coin_Manager>().size());
}

TEST_F(TansakuTest, BlocksTakeHitsByHardnessAndDrillLevel) {
    // The numbers fit a hit taking level + 1 off the hardness, with the mark following what is
    // left. Kind 9 takes four hits at level 0. At level 1 the first hit leaves 2, the same as two
    // hits at level 0, and shows the same ╳; at level 2 it leaves 1 and shows ✱.
    const DrillCase cases[] = {
        {1, 0, 1, {}, 1}, {2, 0, 2, {"╱"}, 1},           {3, 0, 3, {"╱", "╳"}, 1}, {3, 1, 2, {"╳"}, 1},
        {3, 2, 1, {}, 1}, {9, 0, 4, {"╱", "╳", "✱"}, 1}, {9, 1, 2, {"╳"}, 1},      {9, 2, 2, {"✱"}, 1},
        {9, 3, 1, {}, 1}, {9, 7, 4, {"╱", "╳", "✱"}, 1},  // a damaged drill level drills as level 0
        {4, 3, 0, {}, 0},
    };
    int row = 4;
    for (const DrillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        SaveData::Instance().Lv_Doriru = c.level;
        Lay(row, 0, c.kind);
        Ice* ice = Cell(row, 0);
        // Six hits are more than the hardest breakable kind in the table needs, so a block still
        // whole after them counts as unbreakable.
        const int hits = c.hitsToBurst == 0 ? 6 : c.hitsToBurst;
        for (int hit = 1; hit <= hits; ++hit) {
            // Refilled before each hit, so the check reads the cost of one hit and the player
            // never runs out.
            player->_tairyoku_cnt = 20;
            ice->gameObject()->SendMessage("Message_Break", 0.0f);
            EXPECT_EQ(player->_tairyoku_cnt, 20 - c.staminaPerHit) << "hit " << hit;
            if (hit == c.hitsToBurst) break;
            EXPECT_FALSE(ice->spent()) << "hit " << hit;
            // Unbreakable ice costs nothing, puts the player into the blocked pose and keeps its
            // hardness of 1000, so the crack checks below do not apply.
            if (c.kind == 4) {
                EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseBlocked);
                EXPECT_EQ(ice->_taikyu, 1000);
                continue;
            }
            // Has to stop the test: a block that outlasts its list of marks would otherwise have
            // the next lines read past the end.
            ASSERT_LE(static_cast<std::size_t>(hit), c.cracks.size());
            EXPECT_TRUE(ice->_iceHibi->enabled());
            EXPECT_NE(ice->_iceHibi->sprite.find(c.cracks[static_cast<std::size_t>(hit - 1)]),
                      std::string::npos);
        }
        if (c.hitsToBurst > 0) {
            EXPECT_TRUE(ice->spent());
            EXPECT_FALSE(ice->_iceSprite->enabled());
            // With the collider gone the cell no longer holds the player up or blocks the way.
            EXPECT_EQ(ice->_boxCollider.get(), nullptr);
        }
        // Clears a pose left by this case, such as the blocked one, before the next begins.
        player->Player_Anime(Player_Manager::kPoseStand);
        ++row;
    }
}

TEST_F(TansakuTest, ABrokenBlockIgnoresLateHitsAndPaysItsCoinsOnce) {
    struct Case {
        int kind;
        int coins;
    };
    const Case cases[] = {{5, 1}, {6, 5}};
    int row = 5;
    for (const Case& c : cases) {
        Lay(row, 0, c.kind);
        Ice* ice = Cell(row, 0);
        const int before = Coins();
        ice->gameObject()->SendMessage("Message_Break", 0.0f);
        ASSERT_TRUE(ice->spent());
        // Read after the burst, so any later change would come from the late hits.
        const int stamina = player->_tairyoku_cnt;
        ice->gameObject()->SendMessage("Message_Break", 0.0f);
        ice->gameObject()->SendMessage("Message_Break", 0.5f);
        EXPECT_EQ(player->_tairyoku_cnt, stamina);
        // The coins come out over time. Allowing 0.1 s for each and 0.1 s more gives 0.2 s for
        // kind 5 and 0.6 s for kind 6.
        game->StepSeconds(0.1f * static_cast<float>(c.coins) + 0.1f);
        EXPECT_EQ(Coins() - before, c.coins) << "kind " << c.kind;
        // The grid is one flat list of seven columns a row, so row 5, column 0 is entry 35.
        EXPECT_EQ(stage->cell_kinds()[static_cast<std::size_t>(row * 7)], 0);
        row += 2;
    }
}

TEST_F(TansakuTest, OneHitOpensBothCapsuleHalvesWhichStaySolid) {
    struct Case {
        int stamina;
        int after;
        int hitColumn;  // left half 2, right half 3
    };
    // One hit costs one point for the whole capsule, 20 to 19. The player's last point is not
    // taken: 1 stays 1.
    const Case cases[] = {{20, 19, 2}, {1, 1, 3}};
    int row = 5;
    for (const Case& c : cases) {
        Lay(row, 2, 1000);
        Lay(row, 3, 1001);
        player->_tairyoku_cnt = c.stamina;
        Cell(row, c.hitColumn)->gameObject()->SendMessage("Message_Break", 0.0f);
        EXPECT_EQ(player->_tairyoku_cnt, c.after);
        for (const int column : {2, 3}) {
            Ice* half = Cell(row, column);
            EXPECT_TRUE(half->spent()) << column;
            EXPECT_EQ(half->_syu, 0) << column;
            // Unlike burst ice, an opened half keeps its collider, though its kind is 0 and its
            // picture is off.
            EXPECT_NE(half->_boxCollider.get(), nullptr) << column;
            EXPECT_FALSE(half->_iceSprite->enabled()) << column;
        }
        // 5 - hitColumn names the other half, 3 for 2 and 2 for 3. It was opened by the same hit,
        // so hitting it costs nothing more.
        Cell(row, 5 - c.hitColumn)->gameObject()->SendMessage("Message_Break", 0.0f);
        EXPECT_EQ(player->_tairyoku_cnt, c.after);
        row += 2;
    }
}

TEST_F(TansakuTest, AnAnimalCellCostsNoStaminaAndIsHandedOn) {
    Lay(5, 0, 120);
    game->ClearLog();
    Cell(5, 0)->gameObject()->SendMessage("Message_Break", 0.0f);
    EXPECT_EQ(player->_tairyoku_cnt, 20);
    EXPECT_FALSE(Cell(5, 0)->spent());
    // Handed on to the rope: thrown at once, the cell itself stays until the pull.
    EXPECT_EQ(player->_anime_ugoki, 7);
    // The controls are held while the rope is out.
    EXPECT_TRUE(keys->Get_Game_Stop());
}

TEST_F(TansakuTest, ARefilledCellIsWholeAgain) {
    Lay(5, 0, 1);
    Cell(5, 0)->gameObject()->SendMessage("Message_Break", 0.0f);
    ASSERT_TRUE(Cell(5, 0)->spent());
    // Lets the burst's frame end, so what it removed is gone before the cell is filled again.
    game->Step();
    Lay(5, 0, 2);
    Ice* ice = Cell(5, 0);
    EXPECT_FALSE(ice->spent());
    EXPECT_NE(ice->_boxCollider.get(), nullptr);
    EXPECT_TRUE(ice->_iceSprite->enabled());
    EXPECT_FALSE(ice->_iceHibi->enabled());
    // The hardness starts afresh from the new kind, with nothing carried over from the burst.
    EXPECT_EQ(ice->_taikyu, 2);
    // Kind 0 is an empty cell: its whole object is switched off.
    Lay(5, 0, 0);
    EXPECT_FALSE(ice->gameObject()->activeSelf());
}

struct EffectCase {
    int kind;
    bool drillSound;  // "Doriru1", with the spray
};

TEST_F(TansakuTest, EveryHitSoundsTheDrillAndOnlyIceSprays) {
    // Unbreakable ice still sprays and sounds on every hit; an animal cell only clanks.
    const EffectCase cases[] = {{4, true}, {4, true}, {1, true}, {120, false}};
    int row = 4;
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        Lay(row, 0, c.kind);
        Ice* ice = Cell(row, 0);
        // Sound and spray are cleared first, so what is found afterwards belongs to this hit.
        AudioManager::Instance()->StopSE();
        ice->_particle->Stop();
        ice->_particle->Clear();
        ice->gameObject()->SendMessage("Message_Break", 0.0f);
        EXPECT_EQ(PlayingSE("Doriru2"), 1);
        EXPECT_EQ(PlayingSE("Doriru1"), c.drillSound ? 1 : 0);
        EXPECT_EQ(ice->_particle->isPlaying(), c.drillSound);
        if (c.kind == 120) break;  // the rope takes over from here
        // Kind 4 keeps its row, so its second entry hits the same cell again.
        row += c.kind == 4 ? 0 : 2;
    }
}

TEST_F(TansakuTest, AllCellsShowTheirKindsFromTheStagesOnePictureSet) {
    const Ice* original = stage->_iceObj->GetComponent<Ice>();
    ASSERT_NE(original, nullptr);
    const Ice_Pictures* shared = original->_pictures.get();
    ASSERT_NE(shared, nullptr);
    // Compares addresses: the cells must share one set, not hold equal copies.
    for (const auto& cell : stage->cells())
        EXPECT_EQ(cell->_pictures.get(), shared);

    // One cell refilled from kind to kind picks each kind's pictures and tints from that set.
    player->_tairyoku_cnt = 20;
    SaveData::Instance().Lv_Doriru = 0;
    // The cell keeps the same Ice through each refill, so the pointer stays good for the whole
    // test.
    Ice* ice = Cell(5, 0);
    Lay(5, 0, 9);
    ice->gameObject()->SendMessage("Message_Break", 0.0f);
    EXPECT_NE(ice->_iceSprite->sprite.find("Ice/9/"), std::string::npos);
    EXPECT_NE(ice->_ice_Ushiro->sprite.find("Ice/Back3/"), std::string::npos);
    ASSERT_TRUE(ice->_iceHibi->enabled());
    EXPECT_NE(ice->_iceHibi->sprite.find("╱"), std::string::npos);
    EXPECT_NEAR(ice->_iceHibi->color.a, 130.0f / 255.0f, 1e-3f);  // cracks are see-through

    Lay(5, 0, 120);
    EXPECT_EQ(ice->_iceSprite->sprite, ice->_zoo_Sprite_Manager->ZooSprite(120));
    EXPECT_NE(ice->_iceSprite->sprite.find("Zoo/120-0/"), std::string::npos);
    // An animal has no ice behind it, so the back picture is off until a kind with one is laid.
    EXPECT_FALSE(ice->_ice_Ushiro->enabled());

    Lay(5, 0, 2);
    EXPECT_NE(ice->_iceSprite->sprite.find("Ice/2/"), std::string::npos);
    EXPECT_NE(ice->_ice_Ushiro->sprite.find("Ice/Back1/"), std::string::npos);
    // The crack from kind 9 must not show on the new block.
    EXPECT_FALSE(ice->_iceHibi->enabled());
    EXPECT_EQ(ice->_iceSprite->color.a, 1.0f);
    // Each piece has its own picture, "Piece/2-0/" for the first. The closing slash keeps piece 1
    // from matching a piece 10.
    for (int i = 0; i < Ice::kBreakPieces; ++i)
        EXPECT_NE(ice->_iceBreak[static_cast<std::size_t>(i)]->sprite.find(fmt::format("Piece/2-{}/", i)),
                  std::string::npos);
    // The neighbour laid with the same kind shows the very same pictures.
    Lay(5, 1, 2);
    EXPECT_EQ(Cell(5, 1)->_iceSprite->sprite, ice->_iceSprite->sprite);
}

}  // namespace
