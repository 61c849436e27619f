#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/HeadlessGame.h"
#include "foundation/DateManager.h"
#include "scenes/SceneRegistry.h"

namespace {

// Every scene only built: a button or trigger wired to a name its screen does not answer, or a
// reference a screen requires and the builder forgot, is reported while the scene builds.
class SceneWiring : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneWiring, EveryHandlerNamesAMethodOfItsScreenAndEveryRequiredReferenceIsSet) {
    engine::testing::HeadlessGame game({.scene = GetParam(), .registerScenes = scenes::RegisterAllScenes});
    game.Step(2);
    for (const engine::testing::LogLine& line : game.logLines()) {
        EXPECT_EQ(line.text.find("has no method"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("is not set by the scene"), std::string::npos) << line.text;
    }
}

TEST(SceneRegistry, EverySceneOfTheSceneTableIsBuiltByItsOwnBuilder) {
    const std::vector<std::string> names = scenes::SceneNames();
    for (const DateManager::SceneEntry& entry : DateManager::kScenes) {
        EXPECT_NE(std::ranges::find(names, entry.name), names.end()) << entry.name;
    }
    std::vector<std::string> sorted = names;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "a scene name is registered twice";
}

INSTANTIATE_TEST_SUITE_P(EachScene, SceneWiring, ::testing::ValuesIn(scenes::SceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
