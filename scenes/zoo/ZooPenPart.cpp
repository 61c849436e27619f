#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "art/animals/AnimalPictures.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/SaveData.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooHungryLook.h"
#include "scenes/zoo/ZooOwnParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "texts/Language_Other.h"
#include "zoo/Btn_Kanban.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/Rieki_Zoo.h"
#include "zoo/Zoo_MigiHidari.h"
#include "zoo/Zoo_Set.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Zoo = Zoo_Small_Sprite_Manager;

// A pen is a row of its page: the signboard on the left, five animals, the feed box on the right.
constexpr std::array<float, ZooScene::kPens> kPenY{400.0f, 235.0f, 70.0f, -95.0f, -260.0f};
constexpr Vector2 kFenceSize{600.0f, 150.0f};  // a pen's row
constexpr Vector2 kYardSize{600.0f, 118.0f};
constexpr Vector2 kYardAt{0.0f, -12.0f};
constexpr Vector2 kRailsSize{600.0f, 44.0f};
constexpr Vector2 kRailsAt{0.0f, 50.0f};
constexpr std::array<float, Zoo::kPerPen> kSlotX{-130.0f, -55.0f, 20.0f, 95.0f, 170.0f};
constexpr Vector2 kAnimalSize{70.0f, 70.0f};
// The names stand under the animals in two rows that take turns, so that each is about two slots
// wide and a long one ("Dark gray and gray", "สีเหลืองอมน้ำตาลเข้ม♂") still reads at a readable
// size: the upper row one line high beside the signboard and the feed box, the lower row with room
// for a second line below the pen's edge.
struct NamePlace {
    Vector2 at;
    float width;
};
constexpr float kUpperY = -35.0f;
constexpr float kLowerY = -78.0f;
constexpr std::array<NamePlace, Zoo::kPerPen> kNames{{{{-130.0f, kLowerY}, 150.0f},
                                                      {{-55.0f, kUpperY}, 146.0f},
                                                      {{20.0f, kLowerY}, 140.0f},
                                                      {{95.0f, kUpperY}, 146.0f},
                                                      {{180.0f, kLowerY}, 130.0f}}};
constexpr float kUpperHeight = 26.0f;  // one Thai line
constexpr float kLowerHeight = 52.0f;  // two
constexpr int kNameFontSize = 18;
constexpr Vector2 kSnowSize{390.0f, 120.0f};
constexpr Vector2 kSignAt{-245.0f, 0.0f};
constexpr Vector2 kSignSize{136.0f, 120.0f};
// The light board of the sign's picture, where its species' name stands (the post below it).
constexpr Vector2 kSignBoardAt{0.0f, 10.0f};
constexpr Vector2 kSignBoardSize{88.0f, 52.0f};  // inside the board's frame
constexpr Vector2 kFeedAt{262.0f, 0.0f};
constexpr Vector2 kFeedSize{100.0f, 100.0f};
constexpr Vector2 kAreaTitleAt{-150.0f, 520.0f};
constexpr int kOrderYard = -6;
constexpr int kOrderFence = -5;
constexpr int kOrderAnimal = 1;
constexpr int kOrderSnow = 3;
constexpr Color kFence = Color::From255(176, 130, 86);
constexpr Color kSnow = Color::From255(246, 250, 255);
constexpr Color kYard = Color::From255(236, 244, 250);
constexpr Color kSign = Color::From255(214, 170, 110);
constexpr Color kSignOff = Color::From255(150, 140, 130);
constexpr Color kInk = Color::From255(40, 30, 20);
constexpr Color kTitleInk = Color::From255(30, 40, 60);

// Feed box pictures: empty, low, half, full; each reads at a glance by colour and fill.
struct FeedLook {
    const char* label;
    Color color;
};
// The position is the feed level: BuildFeedBox copies the entries to the pen in this order and
// takes index 3 as the full box.
constexpr std::array<FeedLook, 4> kFeedLooks{{{"✕", Color::From255(150, 150, 150)},
                                              {"▂", Color::From255(240, 140, 60)},
                                              {"▄", Color::From255(240, 210, 70)},
                                              {"█", Color::From255(110, 200, 90)}}};

// Fed animals hop in place; hungry ones slump, and their picture shows them hungry.
std::shared_ptr<engine::AnimatorController> AnimalMoves() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddInt("Ugoki", Zoo_Set::kFed);
        made->AddState({.name = "zoo",
                        .length = 1.2f,
                        .positionKeys = {{0.0f, {0.0f, 0.0f, 0.0f}},
                                         {0.3f, {0.0f, 0.1f, 0.0f}},
                                         {0.6f, {0.0f, 0.0f, 0.0f}},
                                         {1.2f, {0.0f, 0.0f, 0.0f}}},
                        .events = {{0.0f, "Fed"}}});
        made->AddState({.name = "Hara",
                        .length = 1.0f,
                        .loop = false,
                        .positionKeys = {{0.0f, {0.0f, -0.08f, 0.0f}}},
                        .scaleKeys = {{0.0f, {1.1f, 0.75f, 1.0f}}},
                        .events = {{0.0f, "Hungry"}}});
        made->AddTransition(
            {.to = "zoo", .conditions = {{"Ugoki", engine::AnimatorConditionMode::Equals, Zoo_Set::kFed}}});
        made->AddTransition(
            {.to = "Hara",
             .conditions = {{"Ugoki", engine::AnimatorConditionMode::Equals, Zoo_Set::kHungry}}});
        return made;
    }();
    return controller;
}

// Size and offset are given in canvas pixels and converted to world units here, so callers must
// not divide them first. The offset is relative to the parent.
GameObject* AddSprite(const std::string& name, GameObject* parent, const Look& look, Vector2 pixels,
                      int order, Vector2 at = {}) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = {at.x / kZooPixelsPerUnit, at.y / kZooPixelsPerUnit, 0.0f};
    auto* sprite =
        object->AddComponent<engine::SpriteRenderer>(look.picture, pixels * (1.0f / kZooPixelsPerUnit));
    sprite->color = look.tint;
    sprite->sortingOrder = order;
    return object;
}

// The animal of one slot: the hopping object with its coin emitter and its picture, which looks
// left or right.
Rieki_Zoo* BuildAnimal(ZooScene& zoo, GameObject* slot, int stg, int nam, Zoo_Set& pen, int i) {
    GameObject* animal = GameObject::Create(fmt::format("Zoo_{}_{}", stg, nam), slot);
    auto* moves = animal->AddComponent<engine::Animator>();
    moves->SetController(AnimalMoves());
    // The picture is the animal of its species in its variant's colour; the name is a label below it.
    const Look look{art::animals::PictureName(stg, nam), Color::white()};
    GameObject* picture = AddSprite(Rieki_Zoo::kSpriteChild, animal, look, kAnimalSize, kOrderAnimal);
    const std::array pictures{&zoo.animals->_zoo0, &zoo.animals->_zoo1, &zoo.animals->_zoo2,
                              &zoo.animals->_zoo3};
    (*pictures[static_cast<std::size_t>(stg)])[static_cast<std::size_t>(nam)] = look.picture;

    animal->AddComponent<Zoo_MigiHidari>()->_transform = picture;
    auto* mood = animal->AddComponent<ZooHungryLook>();
    mood->_picture = picture->GetComponent<engine::SpriteRenderer>();
    mood->_fed = look.picture;
    mood->_hungry = art::animals::HungryPictureName(stg, nam);

    pen._zoo_Sprite[static_cast<std::size_t>(i)] = picture->GetComponent<engine::SpriteRenderer>();
    pen._animator[static_cast<std::size_t>(i)] = moves;
    return animal->AddComponent<Rieki_Zoo>();
}

// The feed box: its picture, the empty mark and the bounce of a refill.
void BuildFeedBox(GameObject* row, Zoo_Set& pen, int stg, int basyo) {
    GameObject* box = AddElement(fmt::format("Btn_Esa_{}_{}", stg, basyo), row, kFeedAt, kFeedSize);
    box->AddComponent<engine::Image>(Color::clear());
    box->AddComponent<engine::Button>()->AddListener(&pen, "Btn_Esa_Get");
    for (std::size_t i = 0; i < kFeedLooks.size(); ++i)
        pen._esa_Sprite[i] = PlaceholderNear("Esa", kFeedLooks[i].label, kFeedLooks[i].color);
    auto* picture = AddElement("Esa_Image", box, {0.0f, 0.0f}, kFeedSize)
                        ->AddComponent<engine::Image>(pen._esa_Sprite[3]);
    picture->raycastTarget = false;
    pen._esa_Image = picture;
    GameObject* mark = AddAlertMark(box, {24.0f, 34.0f}, 36.0f);  // clear of the screen's edge
    mark->SetActive(false);
    auto* bounce = box->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.08f;
    bounce->End_scale = 1.15f;
    pen._tween_Poyon = bounce;
    pen._btn_esa = box;
}

// The names under the animals in the zoo; the pen's content is fixed for the scene's life.
void BuildNames(ZooScene& zoo, GameObject* row, int stg, int basyo) {
    for (int i = 0; i < Zoo::kPerPen; ++i) {
        const int nam = Zoo::kPerPen * basyo + i;
        if (Zoo::Zoo_Kaitou_Cnt_Get(stg, nam) <= 0) continue;
        const NamePlace& place = kNames[static_cast<std::size_t>(i)];
        const bool lower = place.at.y == kLowerY;
        engine::Text* name = AddLabel(
            fmt::format("Text_Zoo_{}_{}", stg, nam), row, place.at,
            {place.width, lower ? kLowerHeight : kUpperHeight}, zoo.animals->Zoo_name(stg, nam),
            kNameFontSize, kInk, lower ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter);
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = engine::Text::kReadableSize;
        name->resizeTextMaxSize = kNameFontSize;
    }
}

Btn_Kanban* BuildSign(ZooScene& zoo, GameObject* row, int stg, int basyo) {
    const std::string on = PlaceholderNear("Kanban", " ", kSign);
    GameObject* object = AddElement(fmt::format("Btn_Kanban_{}_{}", stg, basyo), row, kSignAt, kSignSize);
    auto* image = object->AddComponent<engine::Image>(on);
    auto* sign = object->AddComponent<Btn_Kanban>();
    sign->_zoo_Small_Sprite_Manager = zoo.animals;
    sign->_stg = stg;
    sign->_basyo = basyo;
    sign->_btn_image = image;
    sign->_kanban_off = PlaceholderNear("Kanban", " ", kSignOff);
    object->AddComponent<engine::Button>()->AddListener(sign, "Btn_Set");
    engine::Text* label = AddLabel("Text", object, kSignBoardAt, kSignBoardSize,
                                   zoo.animals->Zoo_SyuName(stg, basyo), 22, kInk);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = engine::Text::kReadableSize;
    label->resizeTextMaxSize = 22;
    return sign;
}

}  // namespace

void BuildZooPenPart(ZooScene& zoo, int stg) {
    const int page = stg + 1;
    GameObject* ui = zoo.pages[static_cast<std::size_t>(page)];
    GameObject* world = zoo.worldPages[static_cast<std::size_t>(page)];
    const int language = SaveData::Instance().My_Language;
    AddLabel("Text_Eria", ui, kAreaTitleAt, {300.0f, 60.0f}, Language_Other::Language_Eria(stg, language), 30,
             kTitleInk);

    // The yard is a plain snowy fill with the fence along its back.
    const Look yard = PlaceholderLook("Pen_Yard", " ", kYard);
    const Look fence = PlaceholderLook("Saku", " ", kFence);
    const Look snow = PlaceholderLook("Yuki", "❄", kSnow);
    for (int basyo = 0; basyo < ZooScene::kPens; ++basyo) {
        const float y = kPenY[static_cast<std::size_t>(basyo)];
        GameObject* pens = GameObject::Create(fmt::format("Zoo_Set_{}_{}", stg, basyo), world);
        pens->transform().localPosition = {0.0f, y / kZooPixelsPerUnit, 0.0f};
        AddSprite("Yard", pens, yard, kYardSize, kOrderYard, kYardAt);
        AddSprite("Saku", pens, fence, kRailsSize, kOrderFence, kRailsAt);
        auto* pen = pens->AddComponent<Zoo_Set>();
        pen->_zoo_Small_Sprite_Manager = zoo.animals;
        pen->_stg = stg;
        pen->_basyo = basyo;
        pen->_canvas_Scroll = zoo.map;
        GameObject* cover = AddSprite("Yuki", pens, snow, kSnowSize, kOrderSnow, {20.0f, 0.0f});
        cover->SetActive(false);
        pen->_yukiObj = cover;
        for (int i = 0; i < Zoo::kPerPen; ++i) {
            GameObject* slot = GameObject::Create(fmt::format("Slot_{}", i), pens);
            slot->transform().localPosition = {kSlotX[static_cast<std::size_t>(i)] / kZooPixelsPerUnit, 0.0f,
                                               0.0f};
            const int nam = Zoo::kPerPen * basyo + i;
            zoo.earners[static_cast<std::size_t>(stg)][static_cast<std::size_t>(nam)] =
                BuildAnimal(zoo, slot, stg, nam, *pen, i);
        }
        GameObject* row = AddElement(fmt::format("Pen_{}_{}", stg, basyo), ui, {0.0f, y}, kFenceSize);
        BuildNames(zoo, row, stg, basyo);
        BuildFeedBox(row, *pen, stg, basyo);
        zoo.signs[static_cast<std::size_t>(stg)][static_cast<std::size_t>(basyo)] =
            BuildSign(zoo, row, stg, basyo);
        zoo.pens[static_cast<std::size_t>(stg)][static_cast<std::size_t>(basyo)] = pen;
    }
}

}  // namespace scenes
