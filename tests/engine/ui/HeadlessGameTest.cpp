/*
 * Runs small headless games and checks what the harness reports: its data folder, clock, random
 * numbers, log, opened links and key presses. Options name a scene and pass a function that
 * registers it, and frames then pass when a test steps the game. Cleanup is tested too, so two
 * tests hold the game in an inner block and look again after its destructor. The last tests cover
 * LocalDateTime, which turns clock ticks into text and back.
 */
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/OpenURL.h"
#include "engine/platform/OpenURLRecorder.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using engine::LocalDateTime;
using testing::HeadlessGame;

// Counts the frames in which the back key went down.
class BackKeyCounter : public Component {
  public:
    // Static, so a test can read it without a pointer to the component; the count therefore
    // outlives the game and has to be zeroed before a test relies on it.
    static inline int presses = 0;
    void Update() override {
        if (Input::GetKeyDown(Key::Escape)) ++presses;
    }
};

void RegisterProbe() {
    SceneManager::RegisterScene("Probe",
                                [](Scene&) { GameObject::Create("Probe")->AddComponent<BackKeyCounter>(); });
}

TEST(HeadlessGameTest, RunsInAFreshDataFolderThatGoesAwayWithIt) {
    std::filesystem::path folder;
    {
        HeadlessGame game({.scene = "Probe", .registerScenes = RegisterProbe});
        // Kept outside the block, because the path is checked again after the game is gone.
        folder = game.dataDir();
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(Platform::dataFolder(), folder);
        EXPECT_EQ(Analytics::CustomEvent("Game_Date", {{"GameStart", true}}), AnalyticsResult::Ok);
        ASSERT_EQ(game.analyticsEvents().size(), 1u);
        EXPECT_EQ(game.analyticsEvents()[0].name, "Game_Date");
        EXPECT_TRUE(std::filesystem::exists(folder / Analytics::kFileName));
        EXPECT_TRUE(game.LogContains("Game_Date"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(HeadlessGameTest, TheClockStartsWhereToldMovesWithFramesAndJumps) {
    HeadlessGame game({.clock = "2026-03-04T05:06:07"});
    const std::int64_t start = *LocalDateTime::Parse("2026-03-04T05:06:07");
    // Construction has already run one frame, so the clock stands a sixtieth of a second past the
    // start; two ticks of slack allow for rounding.
    EXPECT_NEAR(static_cast<double>(game.clockTicks() - start), Clock::kTicksPerSecond / 60.0, 2.0)
        << "the first frame has run";
    // Together with the first frame this makes 3600 frames, or 60 seconds: 05:06:07 becomes
    // 05:07:07. A rounding loss that added up over the frames would show an earlier second.
    game.Step(60 * 60 - 1);
    EXPECT_EQ(LocalDateTime::Format(game.clockTicks()), "2026-03-04T05:07:07")
        << "a minute of frames, no drift";
    game.AdvanceClock(3600);
    EXPECT_EQ(LocalDateTime::Format(game.clockTicks()), "2026-03-04T06:07:07");
}

TEST(HeadlessGameTest, TheSameSeedGivesTheSameNumbers) {
    const auto draw = [](std::uint32_t seed) {
        // A new game for each draw applies the seed afresh, so numbers drawn before cannot shift
        // the sequence.
        HeadlessGame game({.seed = seed});
        std::vector<int> numbers;
        for (int i = 0; i < 8; ++i)
            numbers.push_back(Random::Range(0, 1000));
        return numbers;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(HeadlessGameTest, BadSetupIsLoggedAndTheRunStillStarts) {
    HeadlessGame game({.scene = "Nowhere", .clock = "yesterday"});
    EXPECT_FALSE(game.sceneFound());
    EXPECT_TRUE(game.LogContains("no scene \"Nowhere\""));
    EXPECT_TRUE(game.LogContains("\"yesterday\" is not a date and time"));
    // An unreadable clock text falls back to 2026-01-01. The first ten characters are the date, so
    // the time of day is left open.
    EXPECT_EQ(LocalDateTime::Format(game.clockTicks()).substr(0, 10), "2026-01-01");
    EXPECT_FALSE(game.Click("Btn_Missing"));
    EXPECT_TRUE(game.LogContains("no active object \"Btn_Missing\""));
}

// A support-page button, as the settings and credits screens have.
void RegisterLinkButton() {
    SceneManager::RegisterScene("Links", [](Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>(0);
        GameObject* button = GameObject::Create("Btn_Support", canvas);
        RectTransform::Add(button, {0, 0}, {200, 80});
        button->AddComponent<Image>(Color::white());
        button->AddComponent<Button>()->AddListener([] { OpenURL("https://example.com/support"); });
    });
}

TEST(HeadlessGameTest, ALinkButtonIsRecordedAndStartsNoBrowser) {
    {
        HeadlessGame game({.scene = "Links", .registerScenes = RegisterLinkButton});
        EXPECT_NE(OpenURLRecorder::Current(), nullptr);
        ASSERT_TRUE(game.Click("Btn_Support"));
        ASSERT_TRUE(game.Click("Btn_Support"));
        EXPECT_EQ(game.openedLinks(),
                  (std::vector<std::string>{"https://example.com/support", "https://example.com/support"}));
    }
    EXPECT_EQ(OpenURLRecorder::Current(), nullptr) << "the game unhooks its recorder when it goes";
}

TEST(HeadlessGameTest, TheBackKeyIsDownForOneFrame) {
    BackKeyCounter::presses = 0;
    HeadlessGame game({.scene = "Probe", .registerScenes = RegisterProbe});
    game.PressKey(Key::Escape);
    // Further frames would push the count past one if the key still read as newly pressed.
    game.Step(3);
    EXPECT_EQ(BackKeyCounter::presses, 1);
}

struct DateCase {
    const char* text;
    bool valid;
};

class LocalDateTimeTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(LocalDateTimeTest, ReadsOnlyRealDatesInTheExactFormAndWritesThemBack) {
    const DateCase& c = GetParam();
    const auto ticks = LocalDateTime::Parse(c.text);
    ASSERT_EQ(ticks.has_value(), c.valid) << c.text;
    if (ticks) {
        EXPECT_EQ(LocalDateTime::Format(*ticks), c.text);
    }
}

// The refused texts each break one rule: 2025 is no leap year, April has 30 days, hours end at 23,
// a month takes two digits, T separates date and time, and nothing follows the seconds. In "+026"
// a sign fills the year's four places, which a lenient number reader would accept.
INSTANTIATE_TEST_SUITE_P(
    Dates, LocalDateTimeTest,
    ::testing::Values(DateCase{"2026-01-01T09:00:00", true}, DateCase{"2024-02-29T23:59:59", true},
                      DateCase{"0001-01-01T00:00:00", true}, DateCase{"1970-01-01T00:00:00", true},
                      DateCase{"2025-02-29T00:00:00", false}, DateCase{"2026-04-31T00:00:00", false},
                      DateCase{"2026-01-01T24:00:00", false}, DateCase{"2026-1-01T09:00:00", false},
                      DateCase{"2026-01-01 09:00:00", false}, DateCase{"2026-01-01T09:00:00Z", false},
                      DateCase{"+026-01-01T09:00:00", false}));

TEST(LocalDateTimeTest, YearOneIsTickZero) {
    // An empty optional does not equal 0, so a failed parse fails here as well.
    EXPECT_EQ(LocalDateTime::Parse("0001-01-01T00:00:00"), 0);
}

}  // namespace
}  // namespace engine
