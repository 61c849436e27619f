/*
 * Builds two things for the exploration stage: the coin counter on the canvas and the template for
 * coins dropped in the field. The counter is made of UI elements sized in canvas units, while the
 * field coin is a world object with a sprite, a body and a collider. Both tag their object with a
 * constant of the manager class they carry, and both use the "Coin" picture.
 */
#include "scenes/TansakuStageParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Tween_Poyon.h"
#include "stage/Coin_Manager.h"
#include "stage/UI_Coin_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kCounterPanel = Color::From255(30, 40, 60, 200);
constexpr Color kCounterInk = Color::From255(255, 236, 150);
constexpr Vector2 kCounterSize{260.0f, 64.0f};
constexpr Vector2 kCoinIconSize{52.0f, 52.0f};
// World units, not canvas units; the sprite and the collider share it, so the coin collides at the
// size it is drawn.
constexpr float kFieldCoinSize = 0.36f;

GameObject* AddElement(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform::Add(object, position, size);
    return object;
}

}  // namespace

UI_Coin_Manager* BuildCoinCounter(GameObject* canvas, Vector2 position) {
    GameObject* panel = AddElement("UI_Coin", canvas, position, kCounterSize);
    // Field coins find the counter by this tag, so it has to come from the manager's constant and
    // not from a spelling of its own.
    panel->SetTag(std::string(UI_Coin_Manager::kTag));
    panel->AddComponent<engine::Image>(kCounterPanel)->raycastTarget = false;
    auto* counter = panel->AddComponent<UI_Coin_Manager>();

    GameObject* icon = AddElement("Coin_Icon", panel, {-kCounterSize.x / 2 + 36.0f, 0.0f}, kCoinIconSize);
    icon->AddComponent<engine::Image>("Coin")->raycastTarget = false;
    counter->_target_coin = icon;

    // Right-aligned between -60 and 120 on a plate that ends at 130, so a growing number extends
    // leftward, toward the icon, whose right edge is at -68.
    auto* label = AddElement("Text_Coin", panel, {30.0f, 0.0f}, {180.0f, 56.0f})
                      ->AddComponent<engine::Text>("0", 36, kCounterInk);
    label->alignment = engine::TextAnchor::MiddleRight;
    label->raycastTarget = false;
    counter->_text_coin = label;

    auto* bounce = panel->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.08f;
    bounce->End_scale = 1.12f;
    counter->_poyon = bounce;

    // Built under the panel, with the icon's size and picture, so a flying coin matches the icon
    // it is measured against.
    counter->_coinPre = engine::Resources::Build(
        [](GameObject* parent) {
            GameObject* coin = AddElement("Coin_Fly", parent, {0.0f, 0.0f}, kCoinIconSize);
            coin->AddComponent<engine::Image>("Coin")->raycastTarget = false;
            return coin;
        },
        panel);
    return counter;
}

GameObject* BuildFieldCoinTemplate(GameObject* parent) {
    GameObject* coin = engine::Resources::Build(
        [](GameObject* under) {
            GameObject* made = GameObject::Create("Coin", under);
            made->SetTag(std::string(Coin_Manager::kItemTag));
            auto* picture =
                made->AddComponent<engine::SpriteRenderer>("Coin", Vector2(kFieldCoinSize, kFieldCoinSize));
            picture->sortingOrder = 5;
            // With its rotation frozen, the coin can fall and be pushed but stays upright.
            made->AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
            made->AddComponent<engine::BoxCollider2D>()->SetSize({kFieldCoinSize, kFieldCoinSize});
            // The manager gets the renderer made above, so the sprite has to be added before it.
            made->AddComponent<Coin_Manager>()->targetRenderer = picture;
            return made;
        },
        parent);
    // Switched off only once it is complete, so that the template itself neither shows nor falls
    // in the stage; whoever drops a coin works from a copy.
    coin->SetActive(false);
    return coin;
}

}  // namespace scenes
