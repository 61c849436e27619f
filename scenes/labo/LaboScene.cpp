/*
 * Builds the laboratory by creating its game objects and linking their managers to one another by
 * pointer. BuildLaboScene creates each manager before the helper that fills it, so BuildSlot,
 * BuildOpenBurst and BuildNavigation can store parts in it or bind buttons to it. Capsule_Manager
 * is the hub: it receives the parts of each slot in parallel lists, both sprite managers, the
 * message box and the opening screen. Canvas units place the screen's elements and world units
 * place the particles, with kPixelsPerUnit converting between them. The tutorial follows the
 * screens because it reads links that the earlier steps set.
 */
#include "scenes/labo/LaboScene.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "art/animals/AnimalPictures.h"
#include "art/people/PeoplePictures.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "scenes/TutorialPart.h"
#include "scenes/devaids/GameTestPanel.h"
#include "scenes/labo/LaboParts.h"
#include "scenes/tansaku/TansakuStageParts.h"
#include "stage/Ad_Serifu_Mangaer.h"
#include "stage/Mirelund_Move.h"
#include "stage/UI_Coin_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Ice_Open_Manager.h"
#include "zoo/lab/Kenkyu_1.h"
#include "zoo/lab/Kenkyu_2.h"
#include "zoo/lab/Kenkyu_3.h"
#include "zoo/lab/Kenkyu_4.h"
#include "zoo/lab/Kenkyu_5.h"
#include "zoo/lab/Labo_Manager.h"
#include "zoo/lab/Setubi_Manager.h"

namespace scenes {
namespace labo {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// BuildLaboScene passes a null root for the main and coin canvases, while the storage and
// equipment screens pass their manager's holder, so that those canvases belong to the holder.
engine::GameObject* AddCanvas(const std::string& name, GameObject* root, int order) {
    GameObject* canvas = GameObject::Create(name, root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(order);
    return canvas;
}

int PlayerLanguage() {
    return SaveData::Instance().My_Language;
}

}  // namespace labo

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using labo::kInk;
using labo::kLightInk;

// The laboratory's wall behind the capsules; the bubbles and the opening burst are drawn on it,
// under the screen, so the capsules' glass is see-through.
constexpr Color kWall = Color::From255(164, 200, 220);  // deep enough for the bubbles to show
constexpr Color kFloor = Color::From255(150, 170, 186);
constexpr std::string_view kCapsulePicture = "Lab/Capsule";
constexpr std::string_view kSparePicture = "Lab/Capsule/Spare";
constexpr Color kLabelPlate = Color::From255(30, 46, 70, 210);
constexpr Color kBubble = Color::From255(250, 254, 255);
constexpr Color kBurst = Color::From255(255, 240, 160);
// Canvas units in one world unit. The camera's half height of 5.68 thus matches 568 canvas units,
// half of the 1136 that the full-screen backgrounds cover. If the two stop agreeing, the bubbles
// and the burst drift away from the capsules.
constexpr float kPixelsPerUnit = 100.0f;

// Slot 0 in the middle, slots 1 and 2 higher on either side, where the opening burst is placed.
constexpr Vector2 kSlot0{0.0f, 10.0f};
// The glass, the spare picture, the tap area and the time plate's place all derive from this size.
// The ice holder's 110 units and the nozzle's 90 units below the centre are fixed numbers, so they
// need checking by hand when it changes.
constexpr Vector2 kCapsuleSize{150.0f, 220.0f};
constexpr Vector2 kIceBand{-8.0f, 8.0f};  // the floating ice's bobbing, from its rest height
// Controls the tutorial points at. The zoo's banner may stay over the bottom 100 units.
constexpr Vector2 kStorageButton{0.0f, 445.0f};
constexpr Vector2 kStorageButtonSize{300.0f, 100.0f};
// Below the top-left corner, where a developer's run shows the frame rate and the log view's toggle.
constexpr Vector2 kExitButton{-265.0f, 430.0f};
constexpr Vector2 kExitButtonSize{100.0f, 100.0f};
constexpr Vector2 kExitDoorSize{68.0f, 68.0f};
// The button spans -430 to -330, so its lower edge stays 38 units above the banner's top at -568 +
// 100 = -468.
constexpr Vector2 kSetubiButton{0.0f, -380.0f};
constexpr Vector2 kSetubiButtonSize{300.0f, 100.0f};
constexpr Vector2 kCoinCounter{185.0f, 532.0f};
// A figure stands from -310 to -190: its feet are on the floor, whose upper edge is at -400 + 168
// = -232, and above the equipment button's top at -330. The flask reaches up to -250 + 70 + 20 =
// -160, just under the time plate of a capsule at kSlot0, which ends at -154.
constexpr float kResearcherY = -250.0f;
constexpr Vector2 kResearcherSize{90.0f, 120.0f};
constexpr Color kFlask = Color::From255(150, 220, 150);
constexpr Color kFlaskBubbling = Color::From255(120, 200, 240);
constexpr Color kNote = Color::From255(250, 230, 150);

constexpr ButtonLook kStorageLook{
    .face = Color::From255(60, 150, 220), .fontSize = 32, .captionInset = {10, 10}};
constexpr ButtonLook kSetubiLook{
    .face = Color::From255(230, 150, 60), .fontSize = 26, .captionInset = {16, 10}};
constexpr ButtonLook kExitLook{.face = Color::From255(200, 80, 80), .fontSize = 44, .captionInset = {6, 6}};

// Gives a slot's centre in canvas units. The manager's offsets are in world units from slot 0, so
// an offset of (1, 2) gives (0 + 100, 10 + 200) = (100, 210). The slot must be a valid index into
// _particleXY, as nothing checks it here.
Vector2 SlotPosition(const Capsule_Manager& capsules, int slot) {
    const Vector2 offset = capsules._particleXY[static_cast<std::size_t>(slot)];
    return kSlot0 + offset * kPixelsPerUnit;
}

// The animal pictures, by area and number: the same pictures the zoo shows.
void FillAnimalPictures(Zoo_Small_Sprite_Manager& animals) {
    // The position in this list is the area number that PictureName receives, so the order
    // matters. It needs one entry for each of kAreas: an entry left out would be a null pointer,
    // which the loop dereferences.
    const std::array<Zoo_Small_Sprite_Manager::Pictures*, Zoo_Small_Sprite_Manager::kAreas> areas{
        &animals._zoo0, &animals._zoo1, &animals._zoo2, &animals._zoo3};
    for (int stg = 0; stg < Zoo_Small_Sprite_Manager::kAreas; ++stg) {
        for (int nam = 0; nam < Zoo_Small_Sprite_Manager::kAnimals; ++nam)
            (*areas[static_cast<std::size_t>(stg)])[static_cast<std::size_t>(nam)] =
                art::animals::PictureName(stg, nam);
    }
    animals._lock = "Zoo/Lock/？";
}

// The ice in the storage and the capsules: a pale blue block that names the kind of animal inside,
// so the player sees what will thaw.
constexpr Color kIceBlock = Color::From255(185, 225, 240);

// Gives each kind of ice a placeholder picture captioned with the kind's name, which it takes from
// the first animal of that kind. The pictures are keyed by that animal's area and number, so an
// animal 5 of area 1 gives Labo_Ice/1/5.
void FillIcePictures(Zoo_Sprite_Manager& pictures, const Zoo_Small_Sprite_Manager& animals) {
    for (int i = 0; i < Zoo_Sprite_Manager::kKinds; ++i) {
        // Kinds are numbered in steps of ten from kFirstKind, while the picture members are
        // indexed without gaps: i = 2 means kind kFirstKind + 20 but entry 2 of kZooWhole.
        const int kind = Zoo_Sprite_Manager::kFirstKind + 10 * i;
        const std::optional<Capsule_Manager::Zoo_Pick> first = Capsule_Manager::Zoo_First(kind);
        // A kind without a first animal keeps whatever picture name BuildZooSprites left in its
        // member.
        if (!first) continue;
        // kZooWhole holds pointers to members, so this writes the picture field of kind i. The
        // whole-number division by 5 turns an animal's number into its group: animals 5 to 9 all
        // give group 1.
        pictures.*Zoo_Sprite_Manager::kZooWhole[static_cast<std::size_t>(i)] =
            engine::SpriteLibrary::PlaceholderName(fmt::format("Labo_Ice/{}/{}", first->stg, first->nam),
                                                   kIceBlock,
                                                   animals.Zoo_SyuName(first->stg, first->nam / 5));
    }
}

void BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // The particles lie at z 0, so the camera stands back from them.
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* view = camera->AddComponent<engine::Camera>();
    KeepPortraitAspect(camera);
    view->orthographicSize = 5.68f;
    // The wall is the camera's background colour and not a canvas image, because an opaque image
    // there would cover the bubbles and the burst.
    view->backgroundColor = kWall;
}

// Makes the endless stream of bubbles for one capsule, as a world object whose place is converted
// from the capsule's canvas position.
engine::ParticleSystem* AddBubbles(GameObject* parent, Vector2 at) {
    GameObject* nozzle = GameObject::Create("Awa", parent);
    // The nozzle sits 90 below the capsule's centre, 20 above the bottom of its 220 units. For a
    // capsule at (0, 10) that is (0, -0.8) in world units.
    nozzle->transform().localPosition = {at.x / kPixelsPerUnit, (at.y - 90.0f) / kPixelsPerUnit, 0.0f};
    auto* bubbles = nozzle->AddComponent<engine::ParticleSystem>();
    bubbles->startColor = kBubble;
    bubbles->startSize = 0.11f;
    // At 0.9 units a second for 1.8 seconds a bubble travels 1.62 units, or 162 canvas units.
    // Starting 90 below the centre it ends at most 72 above it, still behind the glass.
    bubbles->startSpeed = 0.9f;
    bubbles->startLifetime = 1.8f;
    bubbles->coneAngle = 25.0f;
    // Six bubbles a second living 1.8 seconds make about 11 at a time, well under the limit of 30,
    // so the stream does not stall.
    bubbles->rateOverTime = 6.0f;
    bubbles->burstCount = 0;
    bubbles->loop = true;
    bubbles->maxParticles = 30;
    return bubbles;
}

// The burst of a capsule opening, placed by the capsules at the opened slot.
GameObject* BuildOpenBurst(Capsule_Manager& capsules) {
    // The group stands at slot 0, the same origin that SlotPosition adds the offsets to, and the
    // burst is its child. The manager receives the burst and not the group.
    GameObject* group = GameObject::Create("Capsule_Gloop");
    group->transform().localPosition = {kSlot0.x / kPixelsPerUnit, kSlot0.y / kPixelsPerUnit, 0.0f};
    GameObject* burst = GameObject::Create("Particle_Open", group);
    auto* effect = burst->AddComponent<engine::ParticleSystem>();
    effect->startColor = kBurst;
    effect->startSize = 0.14f;
    effect->startSpeed = 3.0f;
    effect->coneAngle = 360.0f;
    // All 40 particles of the burst fit under the limit of 60. Raising the count past that limit
    // needs the limit raised too.
    effect->burstCount = 40;
    effect->maxParticles = 60;
    effect->startLifetime = 1.0f;
    effect->playOnAwake = true;
    capsules._particleOpenObj = burst;
    return burst;
}

// Builds the parts of one slot and appends each to its list in the manager. The lists carry no
// slot number, so this must run once for each slot, in rising order from 0, for entry n of every
// list to belong to slot n.
void BuildSlot(GameObject* canvas, GameObject* world, Capsule_Manager& capsules, int slot) {
    const Vector2 at = SlotPosition(capsules, slot);
    const std::string n = std::to_string(slot);

    // The capsule's window is clear glass: the bubbles rising behind it show through.
    GameObject* glass = AddElement("Capsule_" + n, canvas, at, kCapsuleSize + Vector2(8.0f, 8.0f));
    glass->AddComponent<engine::Image>(std::string(kCapsulePicture))->raycastTarget = false;
    // The bobbing component sits on the holder and the ice picture is its child, so the movement
    // carries the picture along while the glass stays still.
    GameObject* holder = AddElement("Ice_Holder", glass, {0.0f, 0.0f}, {110.0f, 110.0f});
    auto* bob = holder->AddComponent<Mirelund_Move>();
    bob->_small = kIceBand.x;
    bob->_max = kIceBand.y;
    bob->_speed = 8.0f;
    auto* ice = AddImage("Zoo_Sprite", holder, {0.0f, 0.0f}, {110.0f, 110.0f}, Color::white());
    ice->raycastTarget = false;
    capsules._capsule_Obj.emplace_back(glass);
    capsules._zoo_sprite.emplace_back(ice);
    capsules._mirelund_Move.emplace_back(bob);
    // The bubbles go under the world object and not the canvas, at the position that the glass was
    // given in canvas units.
    capsules._particle.emplace_back(AddBubbles(world, at));

    // The spare picture occupies the same place as the glass. Both are built for each slot and
    // kept in separate lists, so that either can be shown without the other.
    GameObject* extension = AddElement("Zousetu_" + n, canvas, at, kCapsuleSize);
    extension->AddComponent<engine::Image>(std::string(kSparePicture))->raycastTarget = false;
    AddLabel("Text", extension, {0.0f, 0.0f}, kCapsuleSize, "＋", 90, kLightInk);
    capsules._zousetu_Obj.emplace_back(extension);

    // The tap covers the capsule and its label.
    GameObject* button = AddImage("Btn_Capsule_" + n, canvas, {at.x, at.y - 20.0f},
                                  {kCapsuleSize.x + 20.0f, kCapsuleSize.y + 60.0f}, Color::clear())
                             ->gameObject();
    // The slot number is bound to the listener, so one Btn_Capsule method serves all the slots.
    // The image under the button is fully transparent and is there to take the tap; the pictures
    // beneath it have their raycast target off.
    button->AddComponent<engine::Button>()->AddListener(&capsules, "Btn_Capsule", slot);
    capsules._btn_capsule_Obj.emplace_back(button);
    // As a child of the button, the plate moves and hides with it. It is centred 110 + 12 = 122
    // below the button's centre, which itself lies 20 below the capsule's.
    GameObject* plate =
        AddElement("Time_Plate", button, {0.0f, -kCapsuleSize.y / 2 - 12.0f}, {180.0f, 44.0f});
    auto* plateLook = plate->AddComponent<engine::Image>();
    plateLook->raycastTarget = false;
    UsePlateLook(plateLook, kLabelPlate);
    capsules._text_time.emplace_back(
        AddLabel("Text_Time", plate, {0.0f, 0.0f}, {164.0f, 40.0f}, "00:00:00", 28, kLightInk));
}

// Makes a controller with one still picture for each state, chosen by a single integer parameter.
// With the parameter at 2 the transition to Ugoki2 applies and the third picture shows; a value
// outside 0 to 2 matches no transition. The parameter starts at 0, the first picture.
std::shared_ptr<engine::AnimatorController> Poses(const std::array<std::string, 3>& pictures) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt(std::string(Kenkyu_Base::kParameter), 0);
    for (int ugoki = 0; ugoki < static_cast<int>(pictures.size()); ++ugoki) {
        const std::string state = fmt::format("Ugoki{}", ugoki);
        controller->AddState(
            {.name = state, .length = 0.5f, .frames = {{0.0f, pictures[static_cast<std::size_t>(ugoki)]}}});
        controller->AddTransition({.to = state,
                                   .conditions = {{std::string(Kenkyu_Base::kParameter),
                                                   engine::AnimatorConditionMode::Equals, ugoki}}});
    }
    return controller;
}

// A researcher in a white coat, each with hair of their own, in the pose the animator picks (a cup
// at rest, a raised hand, writing), with a flask beside the head that bubbles or turns into a
// notebook.
template <typename Figure>
GameObject* AddResearcher(GameObject* canvas, int index, float x) {
    const std::string who = fmt::format("Kenkyu{}", index);
    // The order of the poses and that of the tools below must agree, since one number picks from
    // both: 0 is rest with the plain flask, 1 the raised hand with the bubbling flask, 2 writing
    // with the notebook.
    const std::array<std::string, 3> poses{art::people::FigureName(who, "Rest"),
                                           art::people::FigureName(who, "Wave"),
                                           art::people::FigureName(who, "Work")};
    const std::array<std::string, 3> tools{PlaceholderNear("Lab/Flask", "⚗", kFlask),
                                           PlaceholderNear("Lab/Flask_Bubbling", "⚗", kFlaskBubbling),
                                           PlaceholderNear("Lab/Note", "✎", kNote)};
    GameObject* body =
        AddElement(fmt::format("Kenkyu_{}", index), canvas, {x, kResearcherY}, kResearcherSize);
    body->AddComponent<engine::Image>(poses[0])->raycastTarget = false;
    auto* pose = body->AddComponent<engine::Animator>();
    pose->SetController(Poses(poses));
    GameObject* flask = AddElement("Flask", body, {38.0f, 70.0f}, {44.0f, 40.0f});
    flask->AddComponent<engine::Image>(tools[0])->raycastTarget = false;
    auto* tool = flask->AddComponent<engine::Animator>();
    // The flask has an animator of its own with the same parameter name as the body's, so the
    // figure can drive both with the same value.
    tool->SetController(Poses(tools));
    auto* figure = body->AddComponent<Figure>();
    // Figure can be any component whose _animator accepts these two pointers. The body's animator
    // comes first and the flask's second.
    figure->_animator = {pose, tool};
    return body;
}

// The names count capsules and not researchers: second holds figure 4 and third holds figure 5.
struct Researchers {
    GameObject* second = nullptr;  // shown with the second capsule
    GameObject* third = nullptr;   // shown with the third capsule
};

// Figures 1 to 3 are not handed on, so nothing outside this function controls when they show.
// Figures 4 and 5 stand in the gaps between them and are returned for the equipment screen.
Researchers BuildResearchers(GameObject* canvas) {
    AddResearcher<Kenkyu_1>(canvas, 1, -250.0f);
    AddResearcher<Kenkyu_2>(canvas, 2, 250.0f);
    AddResearcher<Kenkyu_3>(canvas, 3, 0.0f);
    return {AddResearcher<Kenkyu_4>(canvas, 4, -125.0f), AddResearcher<Kenkyu_5>(canvas, 5, 125.0f)};
}

void BuildNavigation(GameObject* canvas, Labo_Manager& labo) {
    const int lang = labo::PlayerLanguage();
    AddButton("Btn_Hokanko", canvas, kStorageButton, kStorageButtonSize,
              Language_Other::Language_UI(UiRow::Storage, lang), kStorageLook)
        ->AddListener(&labo, "Btn_Hokanko");
    AddButton("Btn_Siryou", canvas, kSetubiButton, kSetubiButtonSize,
              Language_Other::Language_UI(UiRow::Facilities, lang), kSetubiLook)
        ->AddListener(&labo, "Btn_Siryou");
    // The door button the tutorial's lines send the player to.
    engine::Button* exit = AddButton("Btn_Exit", canvas, kExitButton, kExitButtonSize, "", kExitLook);
    exit->AddListener(&labo, "Btn_Exit");
    // The door is only a picture on the button. With its raycast target off, a tap on it goes to
    // the button.
    AddElement("Door", exit->gameObject(), {0.0f, 4.0f}, kExitDoorSize)
        ->AddComponent<engine::Image>("Icon/Door")
        ->raycastTarget = false;
}

}  // namespace

void BuildLaboScene(engine::Scene& /*scene*/) {
    // An AudioManager that already exists is kept, so that building the laboratory does not add a
    // second one.
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    BuildCamera();
    GameObject* root = GameObject::Create("Labo");
    auto* labo = root->AddComponent<Labo_Manager>();
    auto* animals = GameObject::Create("Zoo_Small_Sprite_Manager")->AddComponent<Zoo_Small_Sprite_Manager>();
    FillAnimalPictures(*animals);
    // The sprites are built first and their ice pictures replaced afterwards. In the other order
    // BuildZooSprites could overwrite the captioned ice.
    Zoo_Sprite_Manager* pictures = BuildZooSprites(GameObject::Create("Zoo_Sprite_Manager"));
    FillIcePictures(*pictures, *animals);

    GameObject* canvas = labo::AddCanvas("Canvas_Labo", nullptr, labo::kLaboOrder);
    // The floor covers the lower part of the wall, from -568 to -232, and is built before the
    // researchers and buttons so that they are drawn over it.
    AddImage("Yuka", canvas, {0.0f, -400.0f}, {640.0f, 336.0f}, kFloor)->raycastTarget = false;
    AddTitle("Title", canvas, {0.0f, 360.0f}, {560.0f, 60.0f},
             Language_Other::Language_Btn(BtnRow::Laboratory, labo::PlayerLanguage()), 40, kInk);

    GameObject* world = GameObject::Create("Labo_World");
    auto* capsules = GameObject::Create("Capsule_Manager")->AddComponent<Capsule_Manager>();
    capsules->_zoo_Sprite_Manager = pictures;
    capsules->_zoo_Small_Sprite_Manager = animals;
    // Ascending order is required here, because BuildSlot appends to the manager's lists.
    for (int slot = 0; slot < Capsule_Manager::kSlots; ++slot)
        BuildSlot(canvas, world, *capsules, slot);
    BuildOpenBurst(*capsules);
    const Researchers researchers = BuildResearchers(canvas);
    BuildNavigation(canvas, *labo);

    // The box is created before the screens, since the opening, storage and equipment screens and
    // the capsules all share this one.
    Character_Message_Manager* box =
        BuildStageMessageBox(GameObject::Create("Character_Message"), labo::kMessageBoxLayout);
    capsules->_character_Message_Manager = box;
    capsules->_ad_Serifu_Mangaer = BuildAdNotice(GameObject::Create("Ad_Serifu"));
    // The coin counter has its own canvas at order 30, above the equipment screen's 10, so the
    // balance stays visible while the player buys.
    GameObject* coinCanvas = labo::AddCanvas("Canvas_Coin", nullptr, labo::kCoinOrder);
    UI_Coin_Manager* coins = BuildCoinCounter(coinCanvas, kCoinCounter);

    capsules->_ice_Open_Manager = labo::BuildOpenScreen(root, animals, box);
    labo->_hokanko_Manager = labo::BuildStorageScreen(root, {capsules, pictures, box});
    labo->_setubi_Manager =
        labo::BuildSetubiScreen(root, {coins, box, capsules, researchers.second, researchers.third});
    // This must follow the three screens: the storage and opening links are read back from the
    // managers and would still be unset any earlier.
    BuildTutorialPart(root, {.messageBox = box,
                             .coins = coins,
                             .labo = labo,
                             .storage = labo->_hokanko_Manager.get(),
                             .capsules = capsules,
                             .opening = capsules->_ice_Open_Manager.get()});
    BuildGameTestPanel();
}

}  // namespace scenes
