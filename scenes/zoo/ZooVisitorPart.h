#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class Ad_Serifu_Mangaer;
class Character_Message_Manager;
class UI_Coin_Manager;
class Zoo_Ad_Manager;

namespace scenes {

struct ZooScene;

// The visitor and the keeper in the bottom corners of the first area's page, the keeper called by the
// map, and every pen refilled by the keeper.
void BuildZooVisitorPart(ZooScene& zoo);

// Where the two ad characters stand: each under its own parent (an area page of the zoo strip) at
// its position.
struct ZooAdCharacters {
    engine::GameObject* visitorPage = nullptr;
    engine::Vector2 visitorPosition{};
    engine::GameObject* keeperPage = nullptr;
    engine::Vector2 keeperPosition{};
};

// The sales visitor ("Btn_Eigyo") and the keeper ("Btn_Siiku"), drawn in code, and their manager on
// an object of its own under `root`. The caller fills the manager's pens (`_zoo_set`).
Zoo_Ad_Manager* BuildVisitorAndKeeper(engine::GameObject* root, const ZooAdCharacters& places,
                                      UI_Coin_Manager* coins, Character_Message_Manager* box,
                                      Ad_Serifu_Mangaer* notice);

}  // namespace scenes
