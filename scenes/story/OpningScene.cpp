/*
 * Builds the opening room as UI on a canvas and hands its moving parts to one Opning_Manager. The
 * builders write the torch, lid, steam, figures and mask straight into that component's fields, so
 * it has to be created before they run. Each animated part gets a controller from UgokiPoses and
 * changes pose through the integer "Ugoki". Everything is canvas UI except the steam, a
 * world-space particle system whose place is worked out to match the canvas. Room, mask, caption
 * and speaker box are added in that order, which layers them from back to front.
 */
#include "scenes/story/OpningScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "story/Opning_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The room is laid out in world units (one unit = 100 reference units), the units of the figures'
// walks; its middle sits 0.4 units below the screen's.
constexpr float kRoomScale = 100.0f;
constexpr Vector2 kRoomAt{0, -40};
constexpr float kFloorY = -1.6f;
constexpr float kCapsuleX = 0.6f;
// Just outside the room's left edge at -3.2: a figure 2.3 tall is about 1.92 wide, so its right
// side ends near -3.24.
constexpr float kDirectorStartX = -4.2f;
constexpr float kTorchX = -2.5f;
constexpr Color kRoomWall = Color::From255(58, 70, 92);
constexpr Color kFloor = Color::From255(44, 50, 62);
constexpr Color kDark = Color::From255(4, 6, 12, 225);  // the capsule glimmers through
constexpr Color kCaptionInk = Color::From255(230, 236, 246);

GameObject* BuildCapsule(GameObject* room, Opning_Manager& opening) {
    // The centre is half the height of 2.6 above the floor, so the pod's base rests on kFloorY.
    GameObject* capsule = AddElement("Capsel", room, {kCapsuleX, kFloorY + 1.3f}, {1.6f, 2.6f});
    capsule->AddComponent<engine::Image>("Opning/Capsule")->raycastTarget = false;
    // The lid slides open by shrinking to its top edge.
    GameObject* lid = AddElement("Lid", capsule, {0, 1.1f}, {1.34f, 2.24f});
    lid->AddComponent<engine::Image>("Opning/Lid")->raycastTarget = false;
    auto* rect = lid->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, a smaller y scale pulls the lid's lower edge upwards while
    // the top stays at 1.1 above the pod's centre.
    rect->pivot = {0.5f, 1.0f};
    auto* animator = lid->AddComponent<engine::Animator>();
    // Ugoki starts at 1, the lid shut. Setting it to 0 shrinks the lid to a twentieth of its
    // height in 0.8 seconds, and without a loop it stays there.
    animator->SetController(UgokiPoses(
        1, {{1, {{0.0f, {1, 1, 1}}}}, {0, {{0.0f, {1, 1, 1}}, {0.8f, {1, 0.05f, 1}}}, 0.8f, false}}));
    opening._capsel_animator = animator;

    // Created outside the room, so neither the room's offset nor its scale of 100 reaches it. That
    // is why the height below adds the offset by hand: -1.6 + 2.6 - 0.4 = 0.6.
    GameObject* steam = GameObject::Create("Particle");
    // The capsule's top in world units.
    steam->transform().localPosition = {kCapsuleX, kFloorY + 2.6f + kRoomAt.y / kRoomScale, -1.0f};
    auto* particle = steam->AddComponent<engine::ParticleSystem>();
    particle->startColor = Color::From255(220, 240, 255);
    particle->startSpeed = 1.6f;
    particle->startSize = 0.16f;
    particle->startLifetime = 1.4f;
    particle->coneAngle = 120.0f;
    particle->burstCount = 40;
    // Room for the burst and the steady stream together: 60 a second living 1.4 seconds make 84,
    // and 40 more make 124.
    particle->maxParticles = 160;
    particle->rateOverTime = 60.0f;
    particle->loop = true;
    opening._particle = particle;
    return capsule;
}

void BuildTorch(GameObject* room, Opning_Manager& opening) {
    GameObject* torch = AddElement("Taimatu", room, {kTorchX, kFloorY + 1.9f}, {0.5f, 1.2f});
    torch->AddComponent<engine::Image>("Opning/Taimatu")->raycastTarget = false;
    opening._taimatuObj = torch;
}

void BuildFigures(GameObject* room, Opning_Manager& opening) {
    // The player stands at the capsule's own x and, at 2.2 against 2.6, fits inside its height.
    // The figure is added after the capsule and so is drawn in front of it.
    GameObject* player = AddFigure("Player", room, {kCapsuleX, kFloorY}, 2.2f, PlayerLook());
    auto* playerPoses = player->AddComponent<engine::Animator>();
    // 0 still, 1 puzzled, 2 downcast, 3 walking.
    playerPoses->SetController(
        UgokiPoses(0, {{0}, {1, Bob(0.03f), 1.2f}, {2, {{0.0f, {1, 0.94f, 1}}}}, {3, Bob(0.06f)}}));
    opening._playerObj = player;
    opening._player_animator = playerPoses;

    GameObject* director = AddFigure("Entyo", room, {kDirectorStartX, kFloorY}, 2.3f, DirectorLook());
    auto* directorPoses = director->AddComponent<engine::Animator>();
    // 0 still, 1 walking, 2 proud, 3 talking, 4 surprised.
    directorPoses->SetController(UgokiPoses(0, {{0},
                                                {1, Bob(0.06f)},
                                                {2, {{0.0f, {1, 1.05f, 1}}}},
                                                {3, Bob(0.03f)},
                                                {4, {{0.0f, {1.08f, 1.08f, 1}}}}}));
    opening._entyoObj = director;
    opening._entyo_animator = directorPoses;
}

// The darkness over the room: it rolls up halfway when the light comes on (1) and is gone once the
// director has switched everything on (2).
void BuildMask(GameObject* canvas, Opning_Manager& opening) {
    GameObject* mask = AddImage("Mask", canvas, {0, 568}, {640, 1136}, kDark)->gameObject();
    // Hung from the canvas's upper edge at 568, so scaling y draws the darkness up from the floor.
    // At 0.3 it still covers the top 341 of 1136 units.
    mask->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
    auto* animator = mask->AddComponent<engine::Animator>();
    // Pose 2 begins at the 0.3 where pose 1 ends. Going from 0 straight to 2 would make the mask
    // jump.
    animator->SetController(UgokiPoses(0, {{0, {{0.0f, {1, 1, 1}}}},
                                           {1, {{0.0f, {1, 1, 1}}, {2.0f, {1, 0.3f, 1}}}, 2.0f, false},
                                           {2, {{0.0f, {1, 0.3f, 1}}, {1.0f, {1, 0.0f, 1}}}, 1.0f, false}}));
    opening._mask_animator = animator;
}

}  // namespace

void BuildOpningScene(engine::Scene& /*scene*/) {
    // An AudioManager that is already alive is kept, so building the scene doesn't add a second
    // one.
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* view = camera->AddComponent<engine::Camera>();
    KeepPortraitAspect(camera);
    // Half the view's height: 11.36 world units stand for the canvas's 1136, the same 100 to 1 as
    // kRoomScale. The steam lines up with the capsule only while these agree.
    view->orthographicSize = 5.68f;
    view->backgroundColor = kRoomWall;

    auto* opening = GameObject::Create("Opning_Manager")->AddComponent<Opning_Manager>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    GameObject* room = AddElement("Room", canvas, kRoomAt, {6.4f, 11.36f});
    room->transform().localScale = {kRoomScale, kRoomScale, 1};
    // The laboratory's back wall with its shelves and panel, above the floor.
    AddElement("Wall", room, {0, kFloorY + 1.6f}, {6.4f, 4.0f})
        ->AddComponent<engine::Image>("Opning/Wall")
        ->raycastTarget = false;
    // The top edge lies at kFloorY, where the feet stand. The wall reaches 0.4 below that, and the
    // floor, added later, covers the strip.
    AddImage("Floor", room, {0, kFloorY - 2.0f}, {6.4f, 4.0f}, kFloor);
    AddImage("Floor_Line", room, {0, kFloorY - 0.03f}, {6.4f, 0.06f}, Color::From255(90, 100, 120));
    BuildTorch(room, *opening);
    BuildCapsule(room, *opening);
    BuildFigures(room, *opening);
    BuildMask(canvas, *opening);
    opening->_text = AddLabel("Text_Caption", canvas, {0, 120}, {560, 200}, "", 34, kCaptionInk);
    // The box has to be built first, because SpeakFromTheStage looks up the director figure that
    // BuildSerifuBox stores in it.
    opening->_tutorial_Serifu_Manager = BuildSerifuBox(opening->gameObject(), canvas);
    SpeakFromTheStage(*opening->_tutorial_Serifu_Manager);
}

}  // namespace scenes
