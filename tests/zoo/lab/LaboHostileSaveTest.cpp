#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/LocalDateTime.h"
#include "foundation/StringEncryptor.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "zoo/lab/Lv_Gloop.h"

namespace labtest {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kTicksMin = std::numeric_limits<std::int64_t>::min();
constexpr int kKind280 = 284;  // always yields animal 0 of area 3
constexpr int kKind130 = 133;  // 30 s
constexpr int kKind280Seconds = 360;

// A returning player's save as the test crafts it, then changed in the file itself, as a damaged or
// edited file would be.
class HostileSaveTest : public LaboTest {
  protected:
    void LaunchEdited(const std::function<void(SaveData&)>& progress,
                      const std::function<void(nlohmann::json&)>& edit) {
        SaveProgress(progress);
        const std::filesystem::path file = data_ / "SaveData";
        std::ifstream in(file, std::ios::binary);
        const std::string cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        nlohmann::json object = nlohmann::json::parse(StringEncryptor::Decrypt(cipher).value());
        edit(object);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << StringEncryptor::Encrypt(object.dump());
        Boot(kClock);
    }
    static bool SlotShown(int slot) {
        return Shown("Btn_Capsule_" + std::to_string(slot)) && !Shown("Zousetu_" + std::to_string(slot));
    }
};

// A capsule list that lost its ice, or the whole list: the bought capsules stay bought, so the
// player keeps thawing and the equipment screen offers the next one.
TEST_F(HostileSaveTest, ACapsuleListWithoutKnownIceKeepsEveryBoughtCapsule) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        std::array<bool, 3> shown;
        const char* offer;
        const char* price;
    };
    const Case cases[] = {
        {"the first capsule holds no known ice",
         [](nlohmann::json& o) {
             o["Capsule"] = {999, 0, 0};
         },
         {true, false, false},
         "1 ⇒ 2",
         "1,500"},
        {"the save has no capsule list",
         [](nlohmann::json& o) {
             o.erase("Capsule");
             o.erase("Capsule_Time");
         },
         {true, false, false},
         "1 ⇒ 2",
         "1,500"},
        {"the second capsule holds no known ice",
         [](nlohmann::json& o) {
             o["Capsule"] = {-1, 999, 0};
         },
         {true, true, false},
         "2 ⇒ 3",
         "3,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchEdited([](SaveData& save) { save.Mirelund_Box = {kKind130}; }, c.edit);
        EXPECT_TRUE(game->LogContains("SaveData: "));
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(SlotShown(slot), c.shown[static_cast<std::size_t>(slot)]) << "slot " << slot;
        EXPECT_EQ(SlotLabel(0), "00:00:00");

        Tap(kSetubiButton);
        ASSERT_TRUE(Shown("Canvas_Setubi"));
        EXPECT_EQ(setubi->_nakami_text[0]->text, c.offer);
        EXPECT_EQ(setubi->_coin_text[0]->text, c.price);
        setubi->Btn_Exit();

        Tap(kStorageButton);
        Tap(kFirstThawButton);
        EXPECT_EQ(SaveData::Instance().Capsule[0], kKind130) << "the ice went into the first capsule";
        game->Step();
        EXPECT_EQ(SlotLabel(0), "00:00:30");
        game.reset();
        ResetProcess();
    }
}

// Extreme counters and times: the thaw of a finished capsule neither wraps a counter round nor
// leaves a capsule that never finishes, and the file keeps what the player saw.
TEST_F(HostileSaveTest, ExtremeCountersAndTimesThawAsThePlayerExpects) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> progress;
        int count;  // the animal's thaw count after the opening
        int total;  // Kaitou_Cnt after the opening
        int level;
        bool isNew;
    };
    const Case cases[] = {
        {"counters at their top",
         [](SaveData& save) {
             save.Kaitou_Cnt = kIntMax;
             save.Book3_Zoo_Cnt[0] = kIntMax;
             save.Capsule = {kKind280, 0, 0};
         },
         kIntMax, kIntMax, 5, false},
        {"counters below zero",
         [](SaveData& save) {
             save.Kaitou_Cnt = kIntMin;
             save.Book3_Zoo_Cnt[0] = kIntMin;
             save.Capsule = {kKind280, 0, 0};
         },
         1, 1, 1, true},
        {"a thaw started before the calendar",
         [](SaveData& save) {
             save.Capsule = {kKind280, 0, 0};
             save.Capsule_Time = {kTicksMin, 0, 0};
         },
         1, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch(c.progress);
        EXPECT_EQ(SlotLabel(0), "Complete");
        TapCapsule(0);
        EXPECT_FALSE(BoxOpen()) << "a finished capsule opens without a question";
        game->StepSeconds(2.2f);
        ASSERT_TRUE(Shown("Nakami"));
        EXPECT_EQ(Shown("New_Text"), c.isNew);
        EXPECT_EQ(GameObject::FindObjectOfType<Lv_Gloop>()->_lv, c.level);
        ASSERT_TRUE(game->Click("Btn_Open_Close"));
        const SaveData& save = SaveData::Instance();
        EXPECT_EQ(save.Book3_Zoo_Cnt[0], c.count);
        EXPECT_EQ(save.Kaitou_Cnt, c.total);
        game->Quit();
        const nlohmann::json saved = SavedFile();
        EXPECT_EQ(saved.at("Book3_Zoo_Cnt")[0], c.count);
        EXPECT_EQ(saved.at("Kaitou_Cnt"), c.total);
        EXPECT_EQ(saved.at("Capsule")[0], Capsule_Manager::kEmpty);
        game.reset();
        ResetProcess();
    }
}

// The clock set back 70 years after the thaw started: the capsule counts down all those years and
// finishes once the clock has caught up, instead of showing no time left and never finishing.
TEST_F(HostileSaveTest, AThawStartedDecadesAheadOfTheClockCountsDownTheWholeWay) {
    constexpr std::int64_t kSeventyYears = 70LL * 365 * 24 * 3600;
    const std::int64_t ahead =
        engine::LocalDateTime::Parse(kClock).value() + kSeventyYears * engine::Clock::kTicksPerSecond;
    Launch([&](SaveData& save) {
        save.Capsule = {kKind280, 0, 0};
        save.Capsule_Time = {ahead, 0, 0};
    });
    game->Step();
    const std::int64_t left = engine::Clock::SecondsBetween(game->clockTicks(), ahead) + kKind280Seconds;
    EXPECT_EQ(SlotLabel(0), Capsule_Manager::Time_Text(left));
    EXPECT_EQ(SlotLabel(0).substr(0, 7), "613200:") << SlotLabel(0);
    game->AdvanceClock(static_cast<double>(kSeventyYears));
    game->Step();
    EXPECT_EQ(SlotLabel(0).substr(0, 3), "00:") << "the thaw time itself is left";
    game->AdvanceClock(kKind280Seconds + 1.0);
    game->Step();
    EXPECT_EQ(SlotLabel(0), "Complete");
    EXPECT_EQ(SaveData::Instance().Capsule_Time[0], 0);
}

}  // namespace
}  // namespace labtest
