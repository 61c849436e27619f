#include "scenes/zoo/ZooVisitorPart.h"

#include <memory>
#include <string>

#include "art/people/PeoplePictures.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/Zoo_Ad_Manager.h"
#include "zoo/Zoo_Set.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBalloon = Color::From255(255, 255, 255, 235);
constexpr Color kBalloonInk = Color::From255(200, 60, 40);

// Every part of a figure stays inside this rectangle, so that the figure is whole wherever its
// rectangle is.
constexpr Vector2 kFigureSize{130, 230};
// Small enough to stand between the last pen and the banner, beside the page buttons (five at most,
// out to x 242), and with the balloon's mark a margin inside the page's edge at 320.
constexpr float kZooFigureScale = 0.5f;
constexpr Vector2 kVisitorAt{-280, -402};
constexpr Vector2 kKeeperAt{280, -402};

// The characters bob while they stand in the zoo ("Ugoki") and stand still otherwise.
std::shared_ptr<engine::AnimatorController> StandingPoses() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddBool("Ugoki");
        made->AddState({.name = "Tomaru", .length = 1.0f, .positionKeys = {{0.0f, {0, 0, 0}}}});
        made->AddState({.name = "Ugoki",
                        .length = 0.8f,
                        .positionKeys = {{0.0f, {0, 0, 0}}, {0.4f, {0, 8, 0}}, {0.8f, {0, 0, 0}}}});
        made->AddTransition({.to = "Ugoki", .conditions = {{"Ugoki", engine::AnimatorConditionMode::If}}});
        made->AddTransition(
            {.to = "Tomaru", .conditions = {{"Ugoki", engine::AnimatorConditionMode::IfNot}}});
        return made;
    }();
    return controller;
}

void Part(const char* name, GameObject* body, Vector2 position, Vector2 size, Color color) {
    AddImage(name, body, position, size, color)->raycastTarget = false;
}

// The button the player taps, with the figure's body inside it as the animated part: the
// person's picture (100 wide to 120 tall) standing on the button's bottom edge.
GameObject* AddFigure(const std::string& name, GameObject* parent, Vector2 position,
                      const std::string& picture, engine::Animator*& poses) {
    GameObject* button = AddImage(name, parent, position, kFigureSize, Color(1, 1, 1, 0))->gameObject();
    button->AddComponent<engine::Button>();
    GameObject* body = AddElement("Body", button, {0, 0}, kFigureSize);
    poses = body->AddComponent<engine::Animator>();
    poses->SetController(StandingPoses());
    const Vector2 size{kFigureSize.x, kFigureSize.x * 1.2f};
    AddElement("Figure", body, {0, (size.y - kFigureSize.y) / 2}, size)
        ->AddComponent<engine::Image>(picture)
        ->raycastTarget = false;
    return body;
}

void AddBalloon(GameObject* body, const char* mark) {
    Part("Balloon", body, {42, 52}, {44, 44}, kBalloon);
    AddLabel("Balloon_Mark", body, {42, 52}, {44, 44}, mark, 32, kBalloonInk);
}

}  // namespace

Zoo_Ad_Manager* BuildVisitorAndKeeper(GameObject* root, const ZooAdCharacters& places, UI_Coin_Manager* coins,
                                      Character_Message_Manager* box, Ad_Serifu_Mangaer* notice) {
    auto* manager = GameObject::Create("Zoo_Ad_Manager", root)->AddComponent<Zoo_Ad_Manager>();
    manager->_ui_Coin_Manager = coins;
    manager->_character_Message_Manager = box;
    manager->_ad_Serifu_Mangaer = notice;

    // The visitor: a salesman in a dark suit with a red tie and a briefcase.
    engine::Animator* visitorPoses = nullptr;
    GameObject* visitor = AddFigure("Btn_Eigyo", places.visitorPage, places.visitorPosition,
                                    art::people::FigureName("Eigyo"), visitorPoses);
    AddBalloon(visitor, "$");
    visitor->parent()->GetComponent<engine::Button>()->AddListener(manager, "Btn_Eigyo");
    manager->_btn_eigyo = visitor->parent();
    manager->_eigyo_Animator = visitorPoses;

    // The keeper: overalls, a yellow cap and a bucket of feed.
    engine::Animator* keeperPoses = nullptr;
    GameObject* keeper = AddFigure("Btn_Siiku", places.keeperPage, places.keeperPosition,
                                   art::people::FigureName("Siiku"), keeperPoses);
    AddBalloon(keeper, "!");
    keeper->parent()->GetComponent<engine::Button>()->AddListener(manager, "Btn_Siiku");
    manager->_btn_siiku = keeper->parent();
    manager->_siikuin_Animator = keeperPoses;
    // Away until the zoo map finds an empty pen.
    keeper->parent()->SetActive(false);
    return manager;
}

void BuildZooVisitorPart(ZooScene& zoo) {
    // Page 1 is area 0's, open from the start.
    GameObject* page = zoo.pages.size() > 1 ? zoo.pages[1] : zoo.pages.front();
    Zoo_Ad_Manager* manager = BuildVisitorAndKeeper(zoo.root, {page, kVisitorAt, page, kKeeperAt}, zoo.coins,
                                                    zoo.messageBox, zoo.adNotice);
    for (GameObject* figure : {manager->_btn_eigyo.get(), manager->_btn_siiku.get()})
        figure->transform().localScale = {kZooFigureScale, kZooFigureScale, 1.0f};
    std::size_t next = 0;
    for (const auto& area : zoo.pens) {
        for (Zoo_Set* pen : area) {
            if (pen) manager->_zoo_set[next] = pen->gameObject();
            ++next;
        }
    }
    if (zoo.map) zoo.map->_zoo_Ad_Manager = manager;
}

}  // namespace scenes
