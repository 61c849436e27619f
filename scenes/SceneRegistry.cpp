/*
 * Keeps one list of scene names and builders and serves two uses from it: registration hands each
 * pair to the engine's scene manager, and the name listing keeps the name and drops the builder.
 * Because both walk the same list, a scene added there is registered and listed in one step, and
 * the two can't drift apart.
 */
#include "scenes/SceneRegistry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/Pictures.h"
#include "engine/core/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/EngineDemoScene.h"
#include "scenes/LanguageSerectStartScene.h"
#include "scenes/WebviewPanelPart.h"
#include "scenes/devaids/TestTitleScene.h"
#include "scenes/devaids/TestWidgetsScene.h"
#include "scenes/labo/LaboScene.h"
#include "scenes/story/EndingScene.h"
#include "scenes/story/OpningScene.h"
#include "scenes/story/StoryScene.h"
#include "scenes/tansaku/TansakuScene.h"
#include "scenes/zoo/ZooScene.h"

namespace scenes {

namespace {

using AddScene = std::function<void(std::string name, engine::SceneManager::Builder builder)>;

// Every scene by name: the engine's own example, the developers' widget scenes, the boot scene and
// the seven scenes of the root manager's scene table.
void ForEachScene(const AddScene& add) {
    add("EngineDemo", BuildEngineDemoScene);
    add("Test_Title", BuildTestTitleScene);
    add("Test_Widgets", BuildTestWidgetsScene);

    add(std::string(kBootSceneName), BuildBootScene);
    add("Language_Serect_Start", BuildLanguageSerectStartScene);
    add("Tansaku", BuildTansakuScene);
    add("Opning", BuildOpningScene);
    add("Zoo", BuildZooScene);
    add("Labo", BuildLaboScene);
    add("Story", BuildStoryScene);
    add("Ending", BuildEndingScene);
}

}  // namespace

void RegisterAllScenes() {
    art::RegisterPictures();
    ForEachScene(engine::SceneManager::RegisterScene);
    RegisterWebviewPanels();
}

// Reads the list directly, so it registers nothing and gives the same answer before and after
// RegisterAllScenes. The order is that of the add calls, from EngineDemo to Ending.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    ForEachScene(
        [&names](std::string name, engine::SceneManager::Builder) { names.push_back(std::move(name)); });
    return names;
}

}  // namespace scenes
