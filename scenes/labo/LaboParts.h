#pragma once

#include <string>

#include "engine/core/Math.h"
#include "scenes/SceneUi.h"
#include "scenes/tansaku/TansakuStageParts.h"

namespace engine {
class GameObject;
}
class Capsule_Manager;
class Character_Message_Manager;
class Hokanko_Manager;
class Ice_Open_Manager;
class Setubi_Manager;
class UI_Coin_Manager;
class Zoo_Small_Sprite_Manager;
class Zoo_Sprite_Manager;

// The laboratory's screens, each on a canvas of its own above the laboratory, built by the
// laboratory's scene builder. Texts are read in the player's language when the scene is built.
namespace scenes::labo {

// Drawing order of the laboratory's canvases.
inline constexpr int kLaboOrder = 0;
inline constexpr int kStorageOrder = 10;
inline constexpr int kSetubiOrder = 10;
inline constexpr int kOpenOrder = 20;
// The opening screen's NEW! and LEVEL UP! banner stands above the tutorial's dimming (35), which
// frames the screen's card alone, and under the message box (40).
inline constexpr int kOpenBannerOrder = 36;
inline constexpr int kCoinOrder = 30;

inline constexpr engine::Color kInk = engine::Color::From255(40, 48, 64);
inline constexpr engine::Color kLightInk = engine::Color::From255(255, 255, 255);
inline constexpr engine::Color kScreenDimming = engine::Color::From255(10, 20, 40, 150);
inline constexpr engine::Color kPanel = engine::Color::From255(244, 248, 252);
inline constexpr engine::Color kPanelFrame = engine::Color::From255(90, 130, 170);
inline constexpr ButtonLook kCloseLook{.face = kCloseFace, .fontSize = 30, .captionInset = {10, 10}};
inline constexpr ButtonLook kActionLook{
    .face = engine::Color::From255(60, 150, 220), .fontSize = 28, .captionInset = {10, 10}};

// The laboratory's message box: compact, at the top of the screen, so that the opening screen's
// card and banner below stay in view while a hint speaks about them.
inline constexpr MessageBoxLayout kMessageBoxLayout{.frameAt = {0, 410},
                                                    .frameSize = {600, 300},
                                                    .portraitInside = true,
                                                    .buttonMargin = 20,
                                                    .textMargin = 30,
                                                    .textGap = 10};

// A canvas of its own at `order`, under `root`.
engine::GameObject* AddCanvas(const std::string& name, engine::GameObject* root, int order);
// The player's language column of the text table.
int PlayerLanguage();

Ice_Open_Manager* BuildOpenScreen(engine::GameObject* root, Zoo_Small_Sprite_Manager* animals,
                                  Character_Message_Manager* box);

struct StorageLinks {
    Capsule_Manager* capsules = nullptr;
    Zoo_Sprite_Manager* pictures = nullptr;
    Character_Message_Manager* box = nullptr;
};
Hokanko_Manager* BuildStorageScreen(engine::GameObject* root, const StorageLinks& links);

struct SetubiLinks {
    UI_Coin_Manager* coins = nullptr;
    Character_Message_Manager* box = nullptr;
    Capsule_Manager* capsules = nullptr;
    engine::GameObject* researcher1 = nullptr;  // shown with the second capsule
    engine::GameObject* researcher2 = nullptr;  // shown with the third capsule
};
Setubi_Manager* BuildSetubiScreen(engine::GameObject* root, const SetubiLinks& links);

}  // namespace scenes::labo
