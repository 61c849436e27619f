#include "scenes/BootScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasMask.h"
#include "foundation/Canvas_MessageMnagaer.h"
#include "foundation/DateManager.h"
#include "foundation/FadeInOut.h"
#include "foundation/LogoManager.h"
#include "foundation/SaveData.h"
#include "framework/OrvaneRec.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "scenes/devaids/DevAidsBoot.h"
#include "services/AdMobManager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using engine::Color;
using engine::GameObject;

// Above every scene's own canvases: the fade covers them all.
constexpr int kPersistentCanvasOrder = 1000;
// Dialogs and toasts sit over the screens and under the fade.
constexpr int kDialogCanvasOrder = 900;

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

void BuildAdFacade() {
    // The desktop's placeholder ads say "Ad" in the player's language.
    com::quenby::loomcraft::plugin::LoomcraftAdPCStub::SetLabel(
        [] { return Language_Other::Language_Game(GameRow::Ad, SaveData::Instance().My_Language); });
    GameObject* facade = GameObject::Create("AdMobManager");
    facade->SetTag(std::string(AdMobManager::kTag));
    facade->AddComponent<AdMobManager>();
}

void BuildDialogHost() {
    GameObject* host = GameObject::Create("Canvas_MessageMnagaer");
    host->AddComponent<engine::RectTransform>();
    host->AddComponent<engine::Canvas>(kDialogCanvasOrder);
    // Its own object is the dialogs' canvas, so the canvas is kept together with the host.
    host->AddComponent<Canvas_MessageMnagaer>()->_my_Canvas = host;
}

void BuildFade() {
    auto* fade = GameObject::Create("FadeInOut")->AddComponent<FadeInOut>();
    fade->_fadetime = 1.0f;
    fade->_myColor = Color::black();
    fade->_tag_name = "Screen_Message";
}

}  // namespace

void BuildBootScene(engine::Scene&) {
    BuildTitle();

    // The kept services of an earlier visit stay the only ones: a second copy would answer twice
    // (ads, dialogs) or cover the screen twice (fade).
    if (!GameObject::FindObjectOfType<OrvaneRec>())
        GameObject::Create("OrvaneRec")->AddComponent<OrvaneRec>();
    if (!GameObject::FindWithTag(AdMobManager::kTag)) BuildAdFacade();
    if (!GameObject::FindObjectOfType<Canvas_MessageMnagaer>()) BuildDialogHost();
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    if (!GameObject::FindObjectOfType<FadeInOut>()) BuildFade();

    // Not tagged here: CanvasMask tags the first persistent canvas itself and removes later copies.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kPersistentCanvasOrder);
    canvas->AddComponent<CanvasMask>();

    GameObject::Create("DateManager")->AddComponent<DateManager>();
    GameObject::Create("LogoManager")->AddComponent<LogoManager>();
    scenes::BuildBootDevAids();
}
