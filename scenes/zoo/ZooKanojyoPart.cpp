#include "scenes/zoo/ZooKanojyoPart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "story/Kanojyo_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// In the open space right of the exploration button, clear of the menu and of the page buttons,
// whose row is full by the time she is rescued.
constexpr Vector2 kFeet{225, -70};
constexpr float kHeight = 150;

}  // namespace

Kanojyo_Manager* BuildKanojyo(GameObject* root, GameObject* page) {
    auto* manager = GameObject::Create("Kanojyo_Manager", root)->AddComponent<Kanojyo_Manager>();
    GameObject* figure = AddFigure("Kanojyo", page, kFeet, kHeight, KanojyoLook());
    auto* bounce = figure->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.12f;
    bounce->End_scale = 1.12f;
    manager->_kanojyoObj = figure;
    // A tap on her makes her hop: she is glad to be in the zoo.
    GameObject* button = AddImage("Btn_Kanojyo", page, {kFeet.x, kFeet.y + kHeight / 2},
                                  {kHeight * 0.5f, kHeight}, Color::clear())
                             ->gameObject();
    engine::Ref<Tween_Poyon> hop(bounce);
    button->AddComponent<engine::Button>()->AddListener([hop] {
        AudioManager::PlayEffect("Poyon");
        if (Tween_Poyon* tween = hop.get()) tween->Move_Start();
    });
    manager->_btn_kanojyoObj = button;
    return manager;
}

void BuildZooKanojyoPart(ZooScene& zoo) {
    BuildKanojyo(zoo.root, zoo.pages.front());
}

}  // namespace scenes
