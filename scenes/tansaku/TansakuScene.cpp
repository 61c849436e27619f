#include "scenes/tansaku/TansakuScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "art/ice/AnimalBlock.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/BarMove.h"
#include "foundation/SaveData.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "scenes/TutorialPart.h"
#include "scenes/tansaku/TansakuRescuePart.h"
#include "scenes/tansaku/TansakuResultPart.h"
#include "scenes/tansaku/TansakuSceneParts.h"
#include "scenes/tansaku/TansakuStageParts.h"
#include "stage/Ad_Manager.h"
#include "stage/CameraController.h"
#include "stage/Haikei_Sprite_Manager.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Player_Anime.h"
#include "stage/Player_Hit.h"
#include "stage/Player_Manager.h"
#include "stage/Result_Manager.h"
#include "stage/Stage_Manager.h"
#include "stage/UI_Coin_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "story/Serifu_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/lab/Capsule_Manager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr float kCell = 0.9f;
constexpr Vector2 kCellSize{kCell, kCell};
constexpr float kColumns = 7.0f;
constexpr float kWall = 0.5f;
// The player's body, 0.1 shorter than a row: standing, it stays clear of the row above.
constexpr Vector2 kPlayerSize{0.66f, 0.8f};
// The figure is drawn a little larger than its body, its boots on the body's floor.
constexpr Vector2 kPlayerPicture{0.8f, 0.96f};
// Its corners are cut off: square ones catch on the seam between two floor blocks and on the
// corner of a cell walked into.
constexpr float kPlayerBevel = 0.08f;
// How far the "Down" sensor reaches below the feet (less than the two shapes' contact skins, 0.01
// each) and up into the body.
constexpr float kFeetReach = 0.01f;
constexpr float kFeetSensor = 0.06f;
constexpr Vector3 kPlayerStart{0.0f, 3.9f, 0.0f};
constexpr float kStripHeight = 3.0f;
constexpr float kStripTop = 4.5f;
// A strip's picture: a little wider and taller than the screen's width and the strips' spacing,
// so that at the reference size it is painted at one of the painted sizes and copied unscaled.
constexpr Vector2 kStripPicture{6.639f, 3.1125f};
constexpr int kStrips = 6;
constexpr int kOrderBackground = -10;
constexpr int kOrderBack = 0;
constexpr int kOrderFront = 1;
constexpr int kOrderCrack = 2;
constexpr int kOrderPieces = 3;
constexpr int kOrderPlayer = 5;
constexpr int kOrderMask = 20;
constexpr Color kInk = Color::From255(240, 244, 250);
constexpr Color kPanel = Color::From255(20, 28, 46, 210);

// Pictures of the blocks by kind 1 to 9: the colour their placeholders are drawn in and the mark
// a player reads them by (dots for the hits a block takes, the coin, the treasure's star, the rice
// ball's triangle).
struct KindLook {
    const char* mark;
    Color color;
};
constexpr std::array<KindLook, 9> kKinds{{
    {" ", Color::From255(176, 226, 250)},
    {"•", Color::From255(112, 170, 232)},
    {"••", Color::From255(70, 116, 206)},
    {"✖", Color::From255(92, 92, 104)},
    {"●", Color::From255(250, 214, 92)},
    {"●●●", Color::From255(226, 150, 60)},
    {"★", Color::From255(250, 96, 170)},
    {"▲", Color::From255(244, 244, 232)},
    {"•••", Color::From255(38, 58, 138)},
}};
constexpr std::array<const char*, 3> kCrackMarks{"╱", "╳", "✱"};
constexpr Color kRopeColor = Color::From255(200, 150, 90);
// Rows of the text table that the stage's own labels show.

std::string Tinted(Ice_Pictures& pictures, std::string_view folder, std::string_view label, Color wanted) {
    Look look = PlaceholderLook(folder, label, wanted);
    pictures._picture_tint[look.picture] = look.tint;
    return look.picture;
}

// An animal's cells row by row, '1' where it lies: the shape its pictures are drawn in.
std::string ShapeText(const Zoo_Sprite_Manager::Nawa_Shape& shape) {
    int width = 0;
    int rows = 0;
    for (int i = 0; i < shape.count; ++i) {
        width = std::max(width, shape.cells[static_cast<std::size_t>(i)].x + 1);
        rows = std::max(rows, shape.cells[static_cast<std::size_t>(i)].y + 1);
    }
    std::vector<std::string> lines(static_cast<std::size_t>(rows),
                                   std::string(static_cast<std::size_t>(width), '0'));
    for (int i = 0; i < shape.count; ++i) {
        const Zoo_Sprite_Manager::Cell cell = shape.cells[static_cast<std::size_t>(i)];
        lines[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] = '1';
    }
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : ".") + line;
    return text;
}

Color PersonColor(std::size_t nam) {
    constexpr std::array<Color, 5> palette{Color::From255(250, 200, 160), Color::From255(170, 200, 250),
                                           Color::From255(250, 170, 190), Color::From255(190, 230, 170),
                                           Color::From255(230, 190, 240)};
    return palette[nam % palette.size()];
}

GameObject* AddSprite(const std::string& name, GameObject* parent, const std::string& picture, Vector2 size,
                      int order) {
    GameObject* object = GameObject::Create(name, parent);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>(picture, size);
    sprite->sortingOrder = order;
    return object;
}

void FillZooPictures(Zoo_Sprite_Manager& zoo, Ice_Pictures& pictures) {
    for (int k = 0; k < Zoo_Sprite_Manager::kKinds; ++k) {
        const int kind = Zoo_Sprite_Manager::kFirstKind + 10 * k;
        const auto shape = Zoo_Sprite_Manager::ShapeOf(kind);
        if (!shape) continue;
        const std::string text = ShapeText(*shape);
        art::ice::Species species;
        if (const auto first = Capsule_Manager::Zoo_First(kind)) species = {first->stg, first->nam};
        Zoo_Sprite_Manager::Pictures& parts = zoo.*Zoo_Sprite_Manager::kZooParts[static_cast<std::size_t>(k)];
        parts.clear();
        for (int part = 0; part < shape->count; ++part) {
            const Zoo_Sprite_Manager::Cell cell = shape->cells[static_cast<std::size_t>(part)];
            parts.push_back(art::ice::AnimalCellName(kind, part, text, cell.x, cell.y, species));
        }
        zoo.*Zoo_Sprite_Manager::kZooWhole[static_cast<std::size_t>(k)] =
            art::ice::AnimalBlockName(kind, text, species);
    }
    constexpr Color capsule = Color::From255(255, 160, 90);
    zoo._capsule = {Tinted(pictures, "Zoo/Capsule", "◖", capsule),
                    Tinted(pictures, "Zoo/Capsule", "◗", capsule)};
    FillRopeAndRescuePictures(zoo);
    // The result's trucks carry the rescued as figures, each in a colour of its own.
    for (std::size_t n = 0; n < zoo._kyugosya.size(); ++n)
        zoo._kyugosya[n] = PlaceholderNear(fmt::format("Kyugo/{}", n), "☺", PersonColor(n));
    // Over the shaft the rope shows as rope, with no names on it.
    for (Zoo_Sprite_Manager::Pictures* rope :
         {&zoo._nawa0, &zoo._nawa3, &zoo._nawa4, &zoo._nawa5, &zoo._nawa6, &zoo._nawa7, &zoo._nawa8,
          &zoo._nawa9, &zoo._nawa10}) {
        for (std::string& piece : *rope)
            piece = PlaceholderNear(piece, " ", kRopeColor);
    }
}

void SetCellPictures(Ice_Pictures& pictures) {
    std::array<std::string*, 9> fronts{
        &pictures._ice_Syurui0, &pictures._ice_Syurui1, &pictures._ice_Syurui2,
        &pictures._ice_Syurui3, &pictures._ice_Syurui4, &pictures._ice_Syurui5,
        &pictures._ice_Syurui6, &pictures._ice_Syurui7, &pictures._ice_Syurui8};
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        *fronts[i] = Tinted(pictures, fmt::format("Ice/{}", i + 1), kKinds[i].mark, kKinds[i].color);
    std::array<std::string*, 5> backs{&pictures._ice_Ushiro0, &pictures._ice_Ushiro1, &pictures._ice_Ushiro2,
                                      &pictures._ice_Ushiro3, &pictures._ice_Ushiro4};
    // The fronts are painted with their own depth, so what lies behind them is left undrawn: a second
    // copy of every cell would cost a software-drawn frame about half a millisecond.
    for (std::size_t i = 0; i < backs.size(); ++i)
        *backs[i] = Tinted(pictures, fmt::format("Ice/Back{}", i), " ", Color::From255(40, 60, 90, 0));
    // One crack frame for each durability step a level-0 drill passes through.
    constexpr Color crack = Color::From255(20, 30, 60, 130);
    for (const char* mark : kCrackMarks)
        pictures._ice_Hibi_4.push_back(Tinted(pictures, "Crack", mark, crack));
    pictures._ice_Hibi_2 = {pictures._ice_Hibi_4[0]};
    pictures._ice_Hibi_3 = {pictures._ice_Hibi_4[0], pictures._ice_Hibi_4[1]};
    std::array<Ice_Pictures::Pictures*, 4> pieces{&pictures._ice_Break_1, &pictures._ice_Break_2,
                                                  &pictures._ice_Break_3, &pictures._ice_Break_4};
    for (std::size_t set = 0; set < pieces.size(); ++set) {
        const Color color = kKinds[set == 3 ? 8 : set].color;
        for (int i = 0; i < Ice::kBreakPieces; ++i) {
            pieces[set]->push_back(Tinted(pictures, fmt::format("Piece/{}-{}", set + 1, i), " ", color));
        }
    }
}

// Made once for the stage: the cells' own pictures, and the animal and capsule pictures of the zoo's
// table with their tints, which the cells show too.
std::shared_ptr<const Ice_Pictures> MakeCellPictures(Zoo_Sprite_Manager* zoo) {
    auto pictures = std::make_shared<Ice_Pictures>();
    SetCellPictures(*pictures);
    if (zoo) FillZooPictures(*zoo, *pictures);
    return pictures;
}

// The cell that the ring copies: front, back and crack pictures, five break pieces and the spray. The
// template itself stays switched off.
GameObject* BuildCellTemplate(const TansakuScene& stage) {
    engine::Ref<Zoo_Sprite_Manager> zoo(stage.zoo);
    engine::Ref<Player_Manager> player(stage.player);
    engine::Ref<Stage_Manager> manager(stage.stage);
    engine::Ref<GameObject> coin(stage.coinTemplate);
    engine::Ref<GameObject> rescue(stage.rescue);
    std::shared_ptr<const Ice_Pictures> pictures = MakeCellPictures(stage.zoo);
    return engine::Resources::BuildTemplate(
        [zoo, player, manager, coin, rescue, pictures](GameObject* parent) {
            GameObject* cell = GameObject::Create("Ice", parent);
            cell->AddComponent<engine::BoxCollider2D>()->SetSize(kCellSize);
            GameObject* back = AddSprite("Ushiro", cell, "", kCellSize, kOrderBack);
            GameObject* front = AddSprite("Sprite", cell, "", kCellSize, kOrderFront);
            GameObject* crack = AddSprite("Hibi", cell, "", kCellSize, kOrderCrack);
            GameObject* pieces = GameObject::Create("Break", cell);
            auto* ice = cell->AddComponent<Ice>();
            for (int i = 0; i < Ice::kBreakPieces; ++i) {
                const float x = (static_cast<float>(i % 3) - 1.0f) * 0.28f;
                const float y = i < 3 ? 0.18f : -0.18f;
                GameObject* piece =
                    AddSprite(fmt::format("Piece_{}", i), pieces, "", {0.34f, 0.34f}, kOrderPieces);
                piece->transform().localPosition = {x, y, -0.1f};
                auto* body = piece->AddComponent<engine::Rigidbody2D>();
                body->SetBodyType(engine::RigidbodyType2D::Kinematic);
                ice->_iceBreak[static_cast<std::size_t>(i)] = piece->GetComponent<engine::SpriteRenderer>();
                ice->_break_rigidbody.emplace_back(body);
            }
            GameObject* nozzle = GameObject::Create("Particle", cell);
            auto* spray = nozzle->AddComponent<engine::ParticleSystem>();
            spray->startSpeed = 2.5f;
            spray->startSize = 0.1f;
            spray->coneAngle = 70.0f;
            spray->gravityModifier = 0.5f;
            ice->_particle = spray;
            ice->_iceSprite = front->GetComponent<engine::SpriteRenderer>();
            ice->_iceHibi = crack->GetComponent<engine::SpriteRenderer>();
            ice->_ice_Ushiro = back->GetComponent<engine::SpriteRenderer>();
            ice->_iceBreak_gloop = pieces;
            ice->_zoo_Sprite_Manager = zoo;
            ice->_player = player;
            ice->_stage_Manager = manager;
            ice->_coin_Pre = coin;
            ice->_serifu_Manager = rescue;
            ice->_pictures = pictures;
            // Capsules keep the pieces they find: start every cell with the plain ice ones.
            for (std::size_t i = 0; i < ice->_iceBreak.size(); ++i) {
                auto* piece = ice->_iceBreak[i].get();
                piece->sprite = pictures->_ice_Break_1[i];
                piece->color = pictures->Tint(piece->sprite);
            }
            return cell;
        },
        stage.iceGroup);
}

// The player's picture in a pose, frame by frame where the pose moves (the drill shakes, the legs
// step).
std::string PosePicture(int ugoki, int frame = 0) {
    return frame == 0 ? fmt::format("Player/{}", ugoki) : fmt::format("Player/{}/{}", ugoki, frame);
}

std::shared_ptr<engine::AnimatorController> PlayerPoses() {
    struct Pose {
        int ugoki;
        int frames;
        const char* hook;
    };
    constexpr std::array<Pose, 14> poses{{{1, 1, nullptr},
                                          {0, 1, nullptr},
                                          {2, 2, "Partcle_Start_L"},
                                          {3, 2, "Partcle_Start_R"},
                                          {4, 2, "Partcle_Start_Mae"},
                                          {5, 2, nullptr},
                                          {6, 2, nullptr},
                                          {7, 1, nullptr},
                                          {8, 1, nullptr},
                                          {10, 1, nullptr},
                                          {11, 1, nullptr},
                                          {12, 1, nullptr},
                                          {13, 1, nullptr},
                                          {14, 1, nullptr}}};
    constexpr float kLength = 0.3f;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt("Ugoki", 1);
    for (const Pose& pose : poses) {
        const std::string state = fmt::format("Pose{}", pose.ugoki);
        engine::AnimatorState played{.name = state, .length = kLength};
        for (int frame = 0; frame < pose.frames; ++frame)
            played.frames.push_back({kLength * static_cast<float>(frame) / static_cast<float>(pose.frames),
                                     PosePicture(pose.ugoki, frame)});
        if (pose.hook) played.events.push_back({0.0f, pose.hook});
        controller->AddState(std::move(played));
        controller->AddTransition(
            {.to = state, .conditions = {{"Ugoki", engine::AnimatorConditionMode::Equals, pose.ugoki}}});
    }
    return controller;
}

void AddSensor(GameObject* player, Player_Manager* manager, const char* name, Vector2 at, Vector2 size) {
    GameObject* sensor = GameObject::Create(name, player);
    sensor->transform().localPosition = {at.x, at.y, 0.0f};
    auto* box = sensor->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* hit = sensor->AddComponent<Player_Hit>();
    hit->_player = manager;
    hit->_name = name;
}

Player_Manager* BuildPlayer() {
    GameObject* player = GameObject::Create("Player");
    player->transform().localPosition = kPlayerStart;
    player->AddComponent<engine::SpriteRenderer>(PosePicture(Player_Manager::kPoseStand), kPlayerPicture)
        ->sortingOrder = kOrderPlayer;
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    body->SetFreezeRotation(true);
    auto* shape = player->AddComponent<engine::BoxCollider2D>();
    shape->SetSize(kPlayerSize);
    shape->SetBevel(kPlayerBevel);
    auto* manager = player->AddComponent<Player_Manager>();
    manager->rb2d = body;
    auto* animator = player->AddComponent<engine::Animator>();
    animator->SetController(PlayerPoses());
    manager->_animation = animator;
    // The side sensors reach a little into the next column from a column's centre. "Down" spans
    // the flat of the feet, so it touches whatever the body rests on and never the block the body
    // is pressed against, and below the feet it reaches no further than the contact skin: it reports
    // ground once the body stands on the floor, never while the body is still above it (standing
    // stops the fall). "Body" picks up the coins the body itself touches.
    AddSensor(player, manager, "Right", {kPlayerSize.x / 2 + 0.06f, -0.05f}, {0.16f, 0.4f});
    AddSensor(player, manager, "Left", {-kPlayerSize.x / 2 - 0.06f, -0.05f}, {0.16f, 0.4f});
    AddSensor(player, manager, "Down", {0.0f, -kPlayerSize.y / 2 + (kFeetSensor - kFeetReach) / 2},
              {kPlayerSize.x - 2 * kPlayerBevel, kFeetSensor + kFeetReach});
    AddSensor(player, manager, "Body", {0.0f, 0.0f}, kPlayerSize);

    GameObject* dust = GameObject::Create("Dust", player);
    dust->transform().localPosition = {0.0f, -0.35f, -0.1f};
    auto* particle = dust->AddComponent<engine::ParticleSystem>();
    particle->startColor = Color::From255(200, 230, 255);
    particle->burstCount = 6;
    particle->maxParticles = 12;
    particle->startSize = 0.06f;
    player->AddComponent<Player_Anime>()->_particle = particle;
    return manager;
}

void BuildBackgrounds(Stage_Manager& stage) {
    auto* pictures = GameObject::Create("Haikei_Sprite_Manager")->AddComponent<Haikei_Sprite_Manager>();
    std::array<Haikei_Sprite_Manager::Pictures*, 4> areas{&pictures->Stage_0, &pictures->Stage_1,
                                                          &pictures->Stage_2, &pictures->Stage_3};
    // Each area's sky over the shaft, then its cave wall in two strips that repeat.
    for (std::size_t area = 0; area < areas.size(); ++area) {
        for (const char* part : {"top", "a", "b"})
            areas[area]->push_back(fmt::format("Haikei/{}/{}", area, part));
    }
    stage._haikei_Sprite_Manager = pictures;
    GameObject* group = GameObject::Create("Haikei");
    for (int i = 0; i < kStrips; ++i) {
        GameObject* strip =
            AddSprite(fmt::format("Haikei_{}", i), group, "", kStripPicture, kOrderBackground);
        strip->transform().localPosition = {0.0f, kStripTop - kStripHeight * static_cast<float>(i), 1.0f};
        auto* renderer = strip->GetComponent<engine::SpriteRenderer>();
        stage._haikeiObj.emplace_back(strip);
        stage._haikeiSprite.emplace_back(renderer);
    }
}

GameObject* BuildCamera(CameraController& follow) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* view = camera->AddComponent<engine::Camera>();
    KeepPortraitAspect(camera);
    view->orthographicSize = 5.68f;
    view->backgroundColor = Color::From255(14, 22, 40);
    // The darkness below the shaft's lit part; it slides away when the bottom comes into view.
    GameObject* mask = AddSprite("Mask", camera, "Stage/ ", {6.4f, 2.4f}, kOrderMask);
    mask->transform().localPosition = {0.0f, -4.5f, 9.0f};
    mask->GetComponent<engine::SpriteRenderer>()->color = Color(0.0f, 0.0f, 0.0f, 0.55f);
    // The shaft's sides, riding with the view along the outer edges of the outer columns, so that
    // nothing leaves the field. The player stops on the outer columns before it reaches them.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* wall = GameObject::Create(side < 0.0f ? "Wall_Left" : "Wall_Right", camera);
        wall->transform().localPosition = {side * (kColumns * kCell / 2 + kWall / 2), 0.0f, 10.0f};
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({kWall, 40.0f});
    }
    follow._camera = camera;
    follow._maskObj = mask;
    return camera;
}

void BuildField(GameObject* canvas, Key_Manager& keys) {
    GameObject* field = AddElement("Field", canvas, {0.0f, -70.0f}, {640.0f, 996.0f});
    field->AddComponent<engine::Image>(Color::clear());
    auto* trigger = field->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::PointerDown, &keys, "Btn_Down");
    trigger->Add(engine::EventTriggerType::PointerUp, &keys, "Btn_Up");
}

void BuildStamina(GameObject* canvas, Player_Manager& player) {
    GameObject* gauge = AddElement("Tairyoku", canvas, {-150.0f, 520.0f}, {300.0f, 64.0f});
    auto* plate = gauge->AddComponent<engine::Image>();
    plate->raycastTarget = false;
    UsePlateLook(plate, kPanel);
    GameObject* frame = AddElement("Bar_Frame", gauge, {0.0f, -12.0f}, {270.0f, 20.0f});
    auto* track = frame->AddComponent<engine::Image>();
    track->raycastTarget = false;
    UsePlateLook(track, Color::From255(60, 40, 40));
    GameObject* bar = AddElement("Bar", frame, {-135.0f, 0.0f}, {270.0f, 20.0f});
    bar->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    auto* fill = bar->AddComponent<engine::Image>();
    fill->raycastTarget = false;
    UsePlateLook(fill, Color::From255(250, 170, 60));
    auto* meter = gauge->AddComponent<BarMove>();
    meter->_objBar = bar;
    player._barMove = meter;
    AddLabel("Text_Title", gauge, {-70.0f, 14.0f}, {130.0f, 30.0f},
             Language_Other::Language_Tanka(TankaRow::Stamina, SaveData::Instance().My_Language), 20, kInk,
             engine::TextAnchor::MiddleLeft);
    player._text_tairyoku = AddLabel("Text_Tairyoku", gauge, {60.0f, 14.0f}, {150.0f, 30.0f}, "", 22, kInk,
                                     engine::TextAnchor::MiddleRight);
    UseCounterFigures(player._text_tairyoku.get());
    auto* bounce = gauge->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.08f;
    bounce->End_scale = 1.1f;
    player._tairyoku_tween_Poyon = bounce;
}

void BuildCanvas(const TansakuScene& stage) {
    GameObject* canvas = GameObject::Create("Canvas_UI");
    canvas->AddComponent<engine::Canvas>();
    BuildField(canvas, *stage.keys);
    BuildStamina(canvas, *stage.player);
    stage.player->_ui_coin_Manager = BuildCoinCounter(canvas, {160.0f, 520.0f});

    GameObject* rope = AddElement("Nawa", canvas, {-220.0f, 455.0f}, {160.0f, 48.0f});
    auto* ropePlate = rope->AddComponent<engine::Image>();
    ropePlate->raycastTarget = false;
    UsePlateLook(ropePlate, kPanel);
    AddElement("Nawa_Icon", rope, {-50.0f, 0.0f}, {40.0f, 40.0f})
        ->AddComponent<engine::Image>(PlaceholderNear("Nawa_Icon", "∿", kRopeColor))
        ->raycastTarget = false;
    auto* ropeBounce = rope->AddComponent<Tween_Poyon>();
    ropeBounce->Speed = 0.08f;
    ropeBounce->End_scale = 1.15f;
    stage.stage->_nawa_tween_Poyon = ropeBounce;
    stage.stage->_text_nawa_cnt = AddLabel("Text_Nawa", rope, {20.0f, 0.0f}, {100.0f, 44.0f}, "", 26, kInk,
                                           engine::TextAnchor::MiddleLeft);

    constexpr Vector2 kExitSize{116.0f, 60.0f};
    GameObject* exit = AddElement("Btn_Exit", canvas, {252.0f, 460.0f}, kExitSize);
    exit->AddComponent<engine::Image>();
    auto* press = exit->AddComponent<engine::Button>();
    press->AddListener(stage.stage, "Btn_Exit");
    UseButtonLook(press, Color::From255(200, 80, 80));
    // The door button of the tutorial's lines: a door beside the word.
    AddElement("Door", exit, {-33.0f, CaptionLift(kExitSize)}, {40.0f, 40.0f})
        ->AddComponent<engine::Image>("Icon/Door")
        ->raycastTarget = false;
    AddLabel("Text", exit, {18.0f, CaptionLift(kExitSize)}, {68.0f, kExitSize.y - 14.0f},
             Language_Other::Language_Game(GameRow::Exit, SaveData::Instance().My_Language), 24, kInk);
    stage.stage->_btn_exit = exit;
}

}  // namespace

void BuildTansakuScene(engine::Scene& /*scene*/) {
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    TansakuScene stage;
    GameObject* root = GameObject::Create("Stage_Manager");
    stage.stage = root->AddComponent<Stage_Manager>();
    stage.follow = root->AddComponent<CameraController>();
    stage.keys = GameObject::Create("Key_Manager")->AddComponent<Key_Manager>();
    stage.zoo = GameObject::Create("Zoo_Sprite_Manager")->AddComponent<Zoo_Sprite_Manager>();
    stage.camera = BuildCamera(*stage.follow);
    BuildBackgrounds(*stage.stage);
    stage.player = BuildPlayer();
    stage.iceGroup = GameObject::Create("Stage_Ice_Gloop");
    stage.coinTemplate = BuildFieldCoinTemplate(stage.iceGroup);
    Serifu_Manager* rescue = BuildRescueDialogue(GameObject::Create("Kyugo_Serifu"), stage.stage,
                                                 stage.player->gameObject(), stage.iceGroup);
    stage.rescue = rescue->gameObject();
    GameObject* cell = BuildCellTemplate(stage);

    stage.stage->_iceObj = cell;
    stage.stage->_ice_Sprite = cell->FindChild("Sprite");
    stage.stage->_stage_Ice_Gloop = stage.iceGroup;
    stage.stage->_cameraController = stage.follow;
    stage.stage->_key_Manager = stage.keys;
    stage.stage->_player_Manager = stage.player;
    stage.follow->_stage_Manager = stage.stage;
    stage.follow->_player = stage.player->gameObject();
    stage.keys->_player = stage.player;
    stage.player->_stage_Manager = stage.stage;
    stage.player->_key_Manager = stage.keys;
    BuildCanvas(stage);

    const StageEndings endings = BuildStageEndings(GameObject::Create("Stage_Endings"), stage.zoo, root,
                                                   stage.keys->gameObject(), stage.player->gameObject());
    ConnectRescueDialogue(*rescue, endings.box);
    stage.stage->_result_Manager = endings.result;
    stage.stage->_character_Message_Manager = endings.box;
    stage.stage->_ad_Manager = endings.seller;
    stage.stage->_zoo_Sprite_Manager = stage.zoo;
    stage.player->_ad_Manager = endings.seller;
    BuildTutorialPart(root, {.messageBox = endings.box});
}

}  // namespace scenes
