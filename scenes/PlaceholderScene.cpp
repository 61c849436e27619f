#include "scenes/PlaceholderScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"
#include "scenes/SceneUi.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Row of the zoo in DateManager::kScenes; it has to follow if the table is reordered.
constexpr int kZoo = 1;
constexpr Color kInk = Color::From255(40, 50, 70);
constexpr Color kButton = Color::From255(90, 160, 220);
constexpr Color kBackButton = Color::From255(230, 140, 60);
constexpr Vector2 kButtonSize{440.0f, 96.0f};
constexpr float kFirstButtonY = 230.0f;
constexpr float kButtonStep = 116.0f;

// One background tint a scene index, so that a change of scene is plain to see.
constexpr Color kBackgrounds[] = {
    Color::From255(200, 225, 240), Color::From255(196, 232, 190), Color::From255(176, 214, 238),
    Color::From255(226, 214, 240), Color::From255(244, 228, 196), Color::From255(240, 206, 214),
    Color::From255(214, 214, 214),
};

void AddSceneButton(GameObject* parent, int index, float y, Color color) {
    const std::string name(DateManager::kScenes[static_cast<std::size_t>(index)].name);
    GameObject* button = scenes::AddImage("Btn_" + name, parent, {0.0f, y}, kButtonSize, color)->gameObject();
    // The index is captured by value, since the listener runs long after this function has
    // returned.
    button->AddComponent<engine::Button>()->AddListener([index] {
        AudioManager::PlayEffect("Btn");
        DateManager::ScreenChange(index);
    });
    scenes::AddLabel("Text", button, {0.0f, 0.0f}, kButtonSize, name, 36, Color::white());
}

// A name that is not in the table gets the zoo's index, and with it the zoo's tint and buttons.
int IndexOf(std::string_view sceneName) {
    for (std::size_t i = 0; i < DateManager::kScenes.size(); ++i) {
        if (DateManager::kScenes[i].name == sceneName) return static_cast<int>(i);
    }
    return kZoo;
}

}  // namespace

// The builder keeps its own copy of the name, because it runs later, when the text behind the view
// may be gone.
engine::SceneManager::Builder PlaceholderScene(std::string_view sceneName) {
    return [name = std::string(sceneName)](engine::Scene&) {
        const int self = IndexOf(name);
        GameObject* root = GameObject::Create("Canvas_" + name);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        // The tint array needs an entry for every row of the scene table.
        scenes::AddImage("Haikei", root, {0.0f, 0.0f}, {640.0f, 1136.0f}, kBackgrounds[self]);
        scenes::AddLabel("Title", root, {0.0f, 420.0f}, {600.0f, 120.0f}, name, 52, kInk);

        if (self != kZoo) {
            AddSceneButton(root, kZoo, -420.0f, kBackButton);
            return;
        }
        float y = kFirstButtonY;
        for (int index = 0; index < static_cast<int>(DateManager::kScenes.size()); ++index) {
            // Skipping leaves y alone, so there is no hole in the column: index 0 sits at 230 and
            // index 2 at 114.
            if (index == kZoo) continue;
            AddSceneButton(root, index, y, kButton);
            y -= kButtonStep;
        }
    };
}
