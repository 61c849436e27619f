/*
 * Builds the objects shown when a stage run ends, and the seller with its controller, and wires
 * their components together through public fields. BuildStageEndings is the entry that runs the
 * other builders in dependency order: the message box and the notice come first, because the
 * result screen and the seller's controller take them as pointers. One notice is shared by both
 * managers. The functions only create and connect; what happens during play is left to the
 * managers they return.
 */
#include "scenes/tansaku/TansakuResultPart.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "scenes/tansaku/TansakuStageParts.h"
#include "stage/Ad_Manager.h"
#include "stage/Ad_Uriko.h"
#include "stage/Mirelund_Car.h"
#include "stage/Result_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kResultOrder = 30;
constexpr Color kResultBack = Color::From255(24, 44, 78, 235);
constexpr Color kButton = Color::From255(240, 170, 60);
constexpr Color kButtonInk = Color::From255(40, 30, 20);
constexpr Vector2 kTruckSize{220.0f, 120.0f};
constexpr Color kRopeSeller = Color::From255(110, 190, 120);
constexpr Color kRiceSeller = Color::From255(240, 200, 120);
constexpr Color kResultWaiting = Color::From255(150, 170, 210);
constexpr Color kResultFound = Color::From255(250, 200, 90);
constexpr Color kTruck = Color::From255(130, 200, 110);
// As large as the player's picture: the drawn figure, about two thirds of its box wide, stands 0.7
// beside the player.
constexpr Vector2 kSellerSize{0.8f, 0.96f};

// One state a pose of "Ugoki", each showing its own picture: rope seller 0 to 2, rice-ball 3 to 5.
std::shared_ptr<engine::AnimatorController> SellerPoses() {
    // The rope seller carries a rope, the rice-ball seller a rice ball; in, out and offering alike.
    static constexpr std::array<const char*, 6> kPictures{"Uriko_Nawa_In",     "Uriko_Nawa_Out",
                                                          "Uriko_Nawa",        "Uriko_Onigiri_In",
                                                          "Uriko_Onigiri_Out", "Uriko_Onigiri"};
    // Poses 0 to 2 take the rope mark and colour, 3 to 5 the rice-ball ones: pose 2 gives
    // "Uriko_Nawa" with "∿", pose 3 "Uriko_Onigiri_In" with "▲". Reordering kPictures therefore
    // means moving this split too.
    const auto picture = [](std::size_t pose) {
        return pose < 3 ? PlaceholderNear(kPictures[pose], "∿", kRopeSeller)
                        : PlaceholderNear(kPictures[pose], "▲", kRiceSeller);
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt("Ugoki");
    // The index is both the state's number and the value compared with "Ugoki": setting it to 4
    // leads to "Pose4", whose single frame at time 0 is "Uriko_Onigiri_Out". A value outside 0 to
    // 5 matches no transition.
    for (std::size_t pose = 0; pose < kPictures.size(); ++pose) {
        const std::string state = fmt::format("Pose{}", pose);
        controller->AddState({.name = state, .frames = {{0.0f, picture(pose)}}});
        controller->AddTransition(
            {.to = state,
             .conditions = {{"Ugoki", engine::AnimatorConditionMode::Equals, static_cast<int>(pose)}}});
    }
    return controller;
}

}  // namespace

// The manager sits on `root` and the canvas is a child of it, so switching the canvas off leaves
// the manager's own object active and able to show it again.
Result_Manager* BuildResultScreen(GameObject* root, Zoo_Sprite_Manager* sprites, Ad_Serifu_Mangaer* notice) {
    GameObject* canvas = GameObject::Create("Canvas_Result", root);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>(kResultOrder);
    auto* result = root->AddComponent<Result_Manager>();
    result->_canvas_Result = canvas;
    result->_ad_Serifu_Mangaer = notice;

    // Alpha 235 of 255 lets a little of the stage show through.
    AddElement("Result_Back", canvas, {0, 0}, {640, 1136})->AddComponent<engine::Image>(kResultBack);
    result->_playerImage =
        AddElement("Result_Player", canvas, {0, 250}, {260, 260})->AddComponent<engine::Image>();
    // Nothing yet, something found, nothing in the end, something in the end.
    result->_playerSprite = {PlaceholderNear("Result_Nothing", "…", kResultWaiting),
                             PlaceholderNear("Result_Found", "☺", kResultFound),
                             PlaceholderNear("Result_End_Nothing", "☹", kResultWaiting),
                             PlaceholderNear("Result_End_Found", "★", kResultFound)};

    GameObject* lane = AddElement("Result_Lane", canvas, {0, -60}, {640, 190});
    lane->AddComponent<engine::Image>(std::string("Result_Road"));
    // Trucks drive 600 units: from half off the right edge to half off the left one.
    GameObject* cars = AddElement("Result_Cars", lane, {300, 0}, {0, 0});
    result->_target_obj = cars;
    // The builder captures this reference by value, so it does not depend on this function's
    // locals when it runs.
    engine::Ref<Zoo_Sprite_Manager> pictures(sprites);
    result->_mirelund_Pre = engine::Resources::Build(
        [pictures](GameObject* parent) {
            GameObject* truck = AddElement("Mirelund_Car", parent, {0, 0}, kTruckSize);
            truck->AddComponent<engine::Image>(PlaceholderNear("Torakku", " ", kTruck));
            auto* car = truck->AddComponent<Mirelund_Car>();
            // The passenger's picture is 100 high and centred 70 above the truck's centre, so it
            // spans 20 to 120 while the truck's top is at 60: its lower 40 units overlap the
            // truck.
            car->_zoo = AddElement("Car_Zoo", truck, {0, 70}, {100, 100})->AddComponent<engine::Image>();
            car->_zoo_Sprite_Manager = pictures;
            return truck;
        },
        cars);

    constexpr engine::Vector2 kButtonSize{320, 110};
    engine::Button* button =
        AddButton("Btn_Result", canvas, {0, -380}, kButtonSize, "",
                  {.face = kButton, .fontSize = 40, .ink = kButtonInk, .captionInset = {20, 24}});
    // The handler is found by its name as text, so renaming the method means changing this string
    // as well.
    button->AddListener(result, "Btn_Exit");
    // The caption is created empty and handed to the manager to fill. This relies on AddButton
    // making the caption the button's first child; a child put before it would be picked up
    // instead.
    result->_text_btn = button->gameObject()->children().front()->GetComponent<engine::Text>();
    return result;
}

// A null `player` is accepted here: the seller then gets no parent and a null _playerObj.
Ad_Manager* BuildSeller(GameObject* root, GameObject* player, Character_Message_Manager* box,
                        Ad_Serifu_Mangaer* notice) {
    GameObject* seller = GameObject::Create("Ad_Uriko", player ? player->parent() : nullptr);
    auto* picture = seller->AddComponent<engine::SpriteRenderer>("Uriko_Nawa_In", kSellerSize);
    // Between the player's order 5 and the camera mask's 20, so the seller is drawn over the
    // player but under the mask.
    picture->sortingOrder = 10;
    auto* poses = seller->AddComponent<engine::Animator>();
    poses->SetController(SellerPoses());
    auto* uriko = seller->AddComponent<Ad_Uriko>();
    uriko->_playerObj = player;
    uriko->_animator = poses;
    // Only the seller's object is switched off. The controller lives on a separate object under
    // `root`, so it stays active and can reach the seller through _ad_Uriko.
    seller->SetActive(false);

    auto* manager = GameObject::Create("Ad_Manager", root)->AddComponent<Ad_Manager>();
    manager->_ad_Uriko = uriko;
    manager->_character_Message_Manager = box;
    manager->_ad_Serifu_Mangaer = notice;
    // Seller and controller point at each other, so this link has to wait until the controller
    // exists.
    uriko->_ad_Manager = manager;
    return manager;
}

StageEndings BuildStageEndings(GameObject* root, Zoo_Sprite_Manager* sprites, GameObject* stage,
                               GameObject* keys, GameObject* player) {
    StageEndings made;
    made.box = BuildStageMessageBox(root);
    made.notice = BuildAdNotice(root);
    made.result = BuildResultScreen(root, sprites, made.notice);
    made.seller = BuildSeller(root, player, made.box, made.notice);
    // These three fields hold the GameObjects, not the components on them, although their names
    // read like manager types. BuildSeller leaves them unset, so a caller using it directly must
    // fill them itself.
    made.seller->_stage_Mangaer = stage;
    made.seller->_key_Manager = keys;
    made.seller->_player_Manager = player;
    return made;
}

}  // namespace scenes
