#include "scenes/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasMask.h"
#include "foundation/DateManager.h"
#include "foundation/FadeInOut.h"
#include "foundation/LogoManager.h"

namespace {

using engine::Color;
using engine::GameObject;

// Above every scene's own canvases: the fade covers them all.
constexpr int kPersistentCanvasOrder = 1000;

void BuildTitle() {
    GameObject* root = GameObject::Create("Canvas_Logo");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    GameObject* back = GameObject::Create("Haikei", root);
    engine::RectTransform::Add(back, {0.0f, 0.0f}, {640.0f, 1136.0f});
    back->AddComponent<engine::Image>(Color::From255(236, 246, 252));
    GameObject* title = GameObject::Create("Logo", root);
    engine::RectTransform::Add(title, {0.0f, 60.0f}, {600.0f, 160.0f});
    auto* text = title->AddComponent<engine::Text>("Mirelund", 84, Color::From255(60, 110, 170));
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
}

}  // namespace

void BuildBootScene(engine::Scene&) {
    BuildTitle();

    GameObject::Create("AudioManager")->AddComponent<AudioManager>();

    auto* fade = GameObject::Create("FadeInOut")->AddComponent<FadeInOut>();
    fade->_fadetime = 1.0f;
    fade->_myColor = Color::black();
    fade->_tag_name = "Screen_Message";

    // Not tagged here: CanvasMask tags the first persistent canvas itself and removes later copies.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kPersistentCanvasOrder);
    canvas->AddComponent<CanvasMask>();

    GameObject::Create("DateManager")->AddComponent<DateManager>();
    GameObject::Create("LogoManager")->AddComponent<LogoManager>();
}
