/*
 * Builds a small scene that exercises physics, animation, particles and sound together. A body
 * drops onto a row of boxes; the first contact plays a crash and a spray, switches the animator to
 * its resting pose and updates a label. The button undoes that state and puts the body back at its
 * starting point. The world comes first, then the body, then the canvas, because the canvas code
 * needs the body's component both to give it the label and to connect the button.
 */
#include "scenes/MediaDemoScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"
#include "scenes/ScrollDemoScene.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// With x = 0.3 the 0.8 wide body spans -0.1 to 0.7, so it comes down across two boxes, Ice_3
// centred at 0.0 and Ice_4 at 0.9.
constexpr Vector3 kDropPoint{0.3f, 4.0f, 0.0f};
constexpr int kBoxes = 7;
constexpr Color kInk = Color::From255(30, 36, 48);
constexpr Color kButton = Color::From255(90, 160, 220);

// The falling body: crashes and sprays when it lands, rests until dropped again.
class MediaDemoFaller : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> crash;
    engine::Ref<engine::AudioSource> click;
    engine::Ref<engine::ParticleSystem> spray;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> label;

    static void Methods(engine::MethodTable<MediaDemoFaller>& table) {
        table.Bind("Btn_Drop", &MediaDemoFaller::Btn_Drop);
    }

    // Only the first contact of a fall counts. The body can touch two boxes, and without the flag
    // each contact would start the crash and the spray again and rewrite the label.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        if (landed_) return;
        landed_ = true;
        const std::string& box = collision.gameObject->name();
        engine::Log::Info(fmt::format("MediaDemo: landed on {}", box));
        if (auto* source = crash.get()) source->Play();
        if (auto* particles = spray.get()) particles->Play();
        if (auto* a = animator.get()) a->SetBool("Landed", true);
        if (auto* text = label.get()) text->text = fmt::format("Landed on {}", box);
    }

    // Clears the flag so that the next contact counts as a landing again. It also works in
    // mid-fall, where it simply starts the fall over.
    void Btn_Drop() {
        if (auto* source = click.get()) source->Play();
        landed_ = false;
        transform().localPosition = kDropPoint;
        // Moving the body does not stop it, so the speed it has gathered is cleared to make every
        // fall start from rest.
        if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
        if (auto* a = animator.get()) a->SetBool("Landed", false);
        if (auto* text = label.get()) text->text = "Falling";
    }

  private:
    bool landed_ = false;
};

// Two poses driven by one bool: Landed true leads to Rest, false to Fall. The name must be the
// same here and in the faller's SetBool calls.
std::shared_ptr<engine::AnimatorController> FallerController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Landed");
    // Swaps the picture halfway through the 0.4 s cycle.
    controller->AddState(
        {.name = "Fall", .length = 0.4f, .frames = {{0.0f, "Player_Fall"}, {0.2f, "Player"}}});
    // Squashes the figure on landing: the scale starts at 1.2 wide and 0.8 high and is back to
    // normal after 0.6 s. It does not loop, or the squash would repeat while the body lies still.
    controller->AddState({.name = "Rest",
                          .length = 0.6f,
                          .loop = false,
                          .frames = {{0.0f, "Player_Rest"}},
                          .scaleKeys = {{0.0f, {1.2f, 0.8f, 1.0f}}, {0.6f, {1.0f, 1.0f, 1.0f}}}});
    controller->AddTransition({.to = "Rest", .conditions = {{"Landed", engine::AnimatorConditionMode::If}}});
    controller->AddTransition(
        {.to = "Fall", .conditions = {{"Landed", engine::AnimatorConditionMode::IfNot}}});
    return controller;
}

// Each call adds a further source to the object, so the faller carries two and its click and crash
// have separate clips and playback.
engine::AudioSource* AddSource(GameObject* object, const std::string& clipPath, bool loop, float volume) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load(clipPath));
    source->SetLoop(loop);
    source->SetVolume(volume);
    return source;
}

void BuildWorld() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::AudioListener>();
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographicSize = 5.68f;  // the stage's 6.4 x 11.36 unit view
    view->backgroundColor = Color::From255(24, 40, 72);

    // Spacing and width are both 0.9, so the boxes meet edge to edge and form a floor from x =
    // -3.15 to 3.15 with its top at -2.55. They have colliders but no rigid body; only the faller
    // has one.
    for (int i = 0; i < kBoxes; ++i) {
        GameObject* box = GameObject::Create(fmt::format("Ice_{}", i));
        box->transform().localPosition = {-2.7f + 0.9f * static_cast<float>(i), -3.0f, 0.0f};
        box->AddComponent<engine::SpriteRenderer>("Ice_Soft", Vector2(0.9f, 0.9f));
        box->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 0.9f});
    }
}

// Everything the component refers to is set here except the label, which BuildCanvas supplies.
MediaDemoFaller* BuildFaller() {
    GameObject* faller = GameObject::Create("Faller");
    faller->transform().localPosition = kDropPoint;
    faller->AddComponent<engine::SpriteRenderer>("Player", Vector2(0.8f, 0.8f))->sortingOrder = 1;
    faller->AddComponent<engine::Rigidbody2D>();
    faller->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    auto* logic = faller->AddComponent<MediaDemoFaller>();
    logic->crash = AddSource(faller, "Audio/SE/Wareru", false, 1.0f);
    logic->click = AddSource(faller, "Audio/SE/Btn", false, 1.0f);
    auto* animator = faller->AddComponent<engine::Animator>();
    animator->SetController(FallerController());
    logic->animator = animator;

    GameObject* nozzle = GameObject::Create("Spray", faller);
    // Level with the bottom edge of the 0.8 high body and slightly nearer the camera. As a child
    // of the faller it follows the body, so the spray starts where the body lands.
    nozzle->transform().localPosition = {0.0f, -0.4f, -0.2f};
    auto* spray = nozzle->AddComponent<engine::ParticleSystem>();
    spray->startColor = Color::From255(108, 203, 255);
    // The limit equals the burst size, so one full burst fits.
    spray->maxParticles = 30;
    spray->burstCount = 30;
    spray->coneAngle = 150.0f;
    spray->startSpeed = 3.5f;
    spray->startSize = 0.12f;
    spray->gravityModifier = 0.6f;
    logic->spray = spray;
    return logic;
}

void BuildCanvas(MediaDemoFaller* faller) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();

    // The first text matches the state at the start, when the body is already falling and Btn_Drop
    // has not run.
    faller->label = AddLabel("Label_Status", canvas, {0, 480}, {600, 60}, "Falling", 32, Color::white());
    AddButton("Btn_Drop", canvas, {0, -480}, {240, 80}, "Drop again",
              {.face = kButton, .fontSize = 28, .ink = kInk})
        ->AddListener(faller, "Btn_Drop");
    // Beside the body's fall, so the list never hides it.
    BuildScrollList(canvas, {-170.0f, 150.0f}, {260.0f, 440.0f}, 20);
}

}  // namespace

void BuildMediaDemoScene(engine::Scene& /*scene*/) {
    BuildWorld();
    MediaDemoFaller* faller = BuildFaller();
    BuildCanvas(faller);

    GameObject* music = GameObject::Create("Music");
    auto* loop = AddSource(music, "Audio/BGM/Bgm_Zoo", true, 0.4f);
    // Nothing here calls Play on the music; this flag is what starts it. Its volume of 0.4 keeps
    // it below the effects, which play at 1.0.
    loop->SetPlayOnAwake(true);
}

}  // namespace scenes
