#include "scenes/SceneRegistry.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "foundation/DateManager.h"
#include "scenes/BootScene.h"
#include "scenes/EngineDemoScene.h"
#include "scenes/LanguageSerectStartScene.h"
#include "scenes/MediaDemoScene.h"
#include "scenes/PlaceholderScene.h"
#include "scenes/ScrollDemoScene.h"
#include "scenes/TansakuScene.h"
#include "scenes/devaids/TestTitleScene.h"
#include "scenes/devaids/TestWidgetsScene.h"
#include "scenes/labo/LaboScene.h"
#include "scenes/story/EndingScene.h"
#include "scenes/story/OpningScene.h"
#include "scenes/story/StoryScene.h"
#include "scenes/zoo/ZooScene.h"

namespace scenes {

void RegisterAllScenes() {
    engine::SceneManager::RegisterScene("EngineDemo", BuildEngineDemoScene);
    engine::SceneManager::RegisterScene("Test_Title", BuildTestTitleScene);
    engine::SceneManager::RegisterScene("Test_Widgets", BuildTestWidgetsScene);
    engine::SceneManager::RegisterScene("MediaDemo", BuildMediaDemoScene);
    engine::SceneManager::RegisterScene("ScrollDemo", BuildScrollDemoScene);

    engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene);
    // Every scene of the scene table; those whose screens are not in yet stand as placeholders, and a
    // scene registered after this loop replaces its placeholder.
    for (const DateManager::SceneEntry& entry : DateManager::kScenes)
        engine::SceneManager::RegisterScene(std::string(entry.name), PlaceholderScene(entry.name));
    engine::SceneManager::RegisterScene("Language_Serect_Start", BuildLanguageSerectStartScene);
    engine::SceneManager::RegisterScene("Tansaku", BuildTansakuScene);
    engine::SceneManager::RegisterScene("Opning", BuildOpningScene);
    engine::SceneManager::RegisterScene("Zoo", BuildZooScene);
    engine::SceneManager::RegisterScene("Labo", BuildLaboScene);
    engine::SceneManager::RegisterScene("Story", BuildStoryScene);
    engine::SceneManager::RegisterScene("Ending", BuildEndingScene);
}

}  // namespace scenes
