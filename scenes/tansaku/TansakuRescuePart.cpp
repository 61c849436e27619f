#include "scenes/tansaku/TansakuRescuePart.h"

#include <fmt/format.h>

#include <string>

#include "art/people/PeoplePictures.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Camera_Out_Destroy.h"
#include "foundation/Character_Message_Manager.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "stage/Stage_Manager.h"
#include "story/Serifu_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kDialogueOrder = 25;  // over the stage's screens, under its message box
constexpr int kTopBarOrder = -1;    // over the field, under the stage's panels
constexpr int kOrderCapsule = 4;    // over the cells, under the player
constexpr int kOrderPerson = 6;     // in front of the player
constexpr int kRescues = 21;
constexpr Color kBar = Color::From255(0, 0, 0, 250);
constexpr Color kNameInk = Color::From255(255, 210, 120);
constexpr Color kLineInk = Color::From255(246, 246, 250);
constexpr Color kClose = Color::From255(90, 160, 220);

void LeaveWhenOutOfView(GameObject* object, engine::SpriteRenderer* picture) {
    object->AddComponent<Camera_Out_Destroy>()->_targetRenderer = picture;
}

// The opened capsule across its two cells: the empty lower half with its lid swung open above.
GameObject* BuildCapsule(GameObject* parent) {
    GameObject* capsule = GameObject::Create("Kyugo_Capsule", parent);
    GameObject* picture = GameObject::Create("Capsule_Open", capsule);
    // The lower half sits where the closed pod lay; the lid rises above it.
    picture->transform().localPosition = {0.0f, 0.2f, 0.0f};
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>("Capsule_Open", Vector2{1.8f, 1.35f});
    sprite->sortingOrder = kOrderCapsule;
    LeaveWhenOutOfView(capsule, sprite);
    return capsule;
}

// A rescued person, one picture a little taller than a cell; the inner figure carries the talking
// animation so that the outer object's scale can turn the person towards the player.
GameObject* BuildPerson(GameObject* parent, int nam) {
    GameObject* person = GameObject::Create(fmt::format("Kyugo{}", nam), parent);
    GameObject* figure = GameObject::Create("Figure", person);
    const float h = 1.1f;
    auto* picture = figure->AddComponent<engine::SpriteRenderer>(art::people::RescuedFigureName(nam),
                                                                 Vector2{h * 100 / 120, h});
    picture->sortingOrder = kOrderPerson;
    auto* talk = figure->AddComponent<engine::Animator>();
    talk->SetController(UgokiPoses(0, {{0}, {1, Bob(0.05f)}}));
    LeaveWhenOutOfView(person, picture);
    return person;
}

void RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(Serifu_Manager::kCapsulePath), BuildCapsule);
    for (int nam = 0; nam < kRescues; ++nam)
        engine::Resources::RegisterTemplate(fmt::format("{}{}", Serifu_Manager::kKyugoPath, nam),
                                            [nam](GameObject* parent) { return BuildPerson(parent, nam); });
}

}  // namespace

Serifu_Manager* BuildRescueDialogue(GameObject* root, Stage_Manager* stage, GameObject* player,
                                    GameObject* field) {
    RegisterTemplates();
    auto* dialogue = GameObject::Create("Serifu_Manager", root)->AddComponent<Serifu_Manager>();
    dialogue->_stage_Manager = stage;
    dialogue->_playerObj = player;
    dialogue->_fieldObj = field;

    GameObject* layer = GameObject::Create("Canvas_Kyugo", root);
    layer->AddComponent<engine::RectTransform>();
    layer->AddComponent<engine::Canvas>(kDialogueOrder);
    dialogue->_canvas = layer;
    // The top bar slides in behind the stage's panels, so that stamina, coins, ropes and the way out
    // stay whole and readable over it; out of its slide it lies beyond the upper edge.
    GameObject* topLayer = GameObject::Create("Canvas_Kyugo_Top", root);
    topLayer->AddComponent<engine::RectTransform>();
    topLayer->AddComponent<engine::Canvas>(kTopBarOrder);
    engine::Image* topBar = AddImage("Anmaku_Top", topLayer, {0, 685}, {640, 220}, kBar);
    topBar->raycastTarget = false;
    GameObject* top = topBar->gameObject();
    GameObject* down = AddImage("Anmaku_Down", layer, {0, -848}, {640, 560}, kBar)->gameObject();
    dialogue->_anmaku_top = top;
    dialogue->_anmaku_down = down;
    dialogue->_text_name = AddLabel("Text_Kyugo_Name", down, {0, 235}, {580, 50}, "", 32, kNameInk,
                                    engine::TextAnchor::MiddleLeft);
    engine::Text* line = AddLabel("Text_Kyugo_Serifu", down, {0, 110}, {580, 180}, "", 30, kLineInk,
                                  engine::TextAnchor::UpperLeft);
    dialogue->_text_serifu = line;
    engine::Button* close = AddCloseButton("Btn_Kyugo_Exit", down, {0, -60}, {260, 80}, kClose);
    close->AddListener(dialogue, "Btn_Exit");
    dialogue->_btn_exit = close->gameObject();
    return dialogue;
}

void ConnectRescueDialogue(Serifu_Manager& dialogue, Character_Message_Manager* box) {
    dialogue._character_Message_Manager = box;
    if (box) AddStoryPortraits(*box);
}

}  // namespace scenes
