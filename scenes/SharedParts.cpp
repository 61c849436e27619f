/*
 * Assembles the coin counter, the table of animal, rope and rescue pictures, and the ad notice,
 * each as engine objects with a manager component whose fields are filled in before it is
 * returned. The picture table holds names, not images: they are put together from a stem and a
 * number, and the rope type decides how many there are. The rope and rescue half is a function of
 * its own, so that it can also fill a table whose animals come from elsewhere.
 */
#include "scenes/SharedParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "stage/Ad_Serifu_Mangaer.h"
#include "stage/UI_Coin_Manager.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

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
constexpr Color kNoticePanel = Color::From255(20, 20, 30, 220);
constexpr Color kNoticeInk = Color::From255(255, 255, 255);
// Canvas order of the notice, past the tutorial's 35 and the message box's 40, so that it is drawn
// over both.
constexpr int kAdNoticeOrder = 60;
constexpr int kRescues = 21;
constexpr Color kCoinGold = Color::From255(250, 210, 80);

// How many cells each rope segment type covers, which is how many parts its animals have.
int PartsOfRopeType(int type) {
    // Unlisted types give 0. Type 5 is among them although it has a rope picture, so a caller that
    // needs at least one name has to raise the result itself.
    switch (type) {
        case 6:
            return 1;
        case 7:
        case 8:
            return 2;
        case 3:
        case 10:
            return 3;
        case 4:
            return 4;
        case 9:
            return 5;
        default:
            return 0;
    }
}

// Numbers start at 0: "Nawa3" with a count of 3 gives Nawa3_0, Nawa3_1 and Nawa3_2. A count of 0
// gives an empty list.
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(fmt::format("{}_{}", stem, i));
    return names;
}

}  // namespace

std::string CoinPicture() {
    // The counter's icon and its flying coin both ask here, so the coin that flies looks like the
    // one it flies to.
    return PlaceholderNear("Coin", "●", kCoinGold);
}

UI_Coin_Manager* BuildCoinCounter(GameObject* canvas, Vector2 position) {
    GameObject* panel = AddElement("UI_Coin", canvas, position, kCounterSize);
    panel->SetTag(std::string(UI_Coin_Manager::kTag));
    auto* plate = panel->AddComponent<engine::Image>();
    plate->raycastTarget = false;
    UsePlateLook(plate, kCounterPanel);
    auto* counter = panel->AddComponent<UI_Coin_Manager>();

    // The plate reaches from -130 to 130, so the icon's middle is at -94 and the icon covers -120
    // to -68. The label covers -60 to 120, which leaves 8 units between the two and 10 at either
    // end.
    GameObject* icon = AddElement("Coin_Icon", panel, {-kCounterSize.x / 2 + 36.0f, 0.0f}, kCoinIconSize);
    icon->AddComponent<engine::Image>(CoinPicture())->raycastTarget = false;
    counter->_target_coin = icon;

    auto* label = AddElement("Text_Coin", panel, {30.0f, 0.0f}, {180.0f, 56.0f})
                      ->AddComponent<engine::Text>("0", 36, kCounterInk);
    label->alignment = engine::TextAnchor::MiddleRight;
    label->raycastTarget = false;
    UseCounterFigures(label);
    counter->_text_coin = label;

    auto* bounce = panel->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.08f;
    bounce->End_scale = 1.12f;
    counter->_poyon = bounce;

    // The lambda makes one coin under the panel, and the counter keeps the result as the pattern
    // for its flying coins. The coin lets touches through, as do the plate, icon and label.
    counter->_coinPre = engine::Resources::Build(
        [](GameObject* parent) {
            GameObject* coin = AddElement("Coin_Fly", parent, {0.0f, 0.0f}, kCoinIconSize);
            coin->AddComponent<engine::Image>(CoinPicture())->raycastTarget = false;
            return coin;
        },
        panel);
    return counter;
}

Zoo_Sprite_Manager* BuildZooSprites(GameObject* holder) {
    auto* sprites = holder->AddComponent<Zoo_Sprite_Manager>();
    for (int i = 0; i < Zoo_Sprite_Manager::kKinds; ++i) {
        // Kinds are numbered in tens from kFirstKind, so index 3 stands for kFirstKind + 30. The
        // same index picks the member in kZooParts and in kZooWhole, so both tables have to keep
        // the order of the kinds.
        const int kind = Zoo_Sprite_Manager::kFirstKind + 10 * i;
        // An animal has as many part pictures as its rope segment covers cells; a kind whose type
        // is unlisted would get an empty list, but still its whole picture.
        const int parts = PartsOfRopeType(Zoo_Sprite_Manager::NawaShape(kind).type);
        sprites->*Zoo_Sprite_Manager::kZooParts[static_cast<std::size_t>(i)] =
            Numbered(fmt::format("Zoo{}", kind), parts);
        sprites->*Zoo_Sprite_Manager::kZooWhole[static_cast<std::size_t>(i)] = fmt::format("ZooP{}", kind);
    }
    sprites->_capsule = {"Capsule_L", "Capsule_R"};
    FillRopeAndRescuePictures(*sprites);
    return sprites;
}

void FillRopeAndRescuePictures(Zoo_Sprite_Manager& sprites) {
    sprites._nawa0 = {"Nawa_Top"};
    const std::array<std::pair<Zoo_Sprite_Manager::Pictures Zoo_Sprite_Manager::*, int>, 8> ropes{{
        {&Zoo_Sprite_Manager::_nawa3, 3},
        {&Zoo_Sprite_Manager::_nawa4, 4},
        {&Zoo_Sprite_Manager::_nawa5, 5},
        {&Zoo_Sprite_Manager::_nawa6, 6},
        {&Zoo_Sprite_Manager::_nawa7, 7},
        {&Zoo_Sprite_Manager::_nawa8, 8},
        {&Zoo_Sprite_Manager::_nawa9, 9},
        {&Zoo_Sprite_Manager::_nawa10, 10},
    }};
    // Raised to at least 1, so type 5, for which PartsOfRopeType gives 0, still gets Nawa5_0.
    for (const auto& [member, type] : ropes)
        sprites.*member = Numbered(fmt::format("Nawa{}", type), std::max(PartsOfRopeType(type), 1));
    sprites._kyugosya = Numbered("Kyugo", kRescues);
}

Ad_Serifu_Mangaer* BuildAdNotice(GameObject* root) {
    GameObject* overlay = GameObject::Create("Canvas_Ad_Serifu", root);
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<engine::Canvas>(kAdNoticeOrder);
    GameObject* panel = AddElement("Ad_Serifu_Panel", overlay, {0, 0}, {360, 120});
    panel->AddComponent<engine::Image>(kNoticePanel)->raycastTarget = false;
    // The text is looked up once, in the language saved at this moment; a later change of language
    // doesn't reach a notice already built.
    AddLabel("Ad_Serifu_Text", panel, {0, 0}, {340, 100}, "", 44, kNoticeInk)->text =
        "▶ " + Language_Other::Language_Game(GameRow::Ad, SaveData::Instance().My_Language);
    // The manager sits on the root and not on the overlay it holds, so switching the overlay off
    // leaves the manager's own object active.
    auto* notice = root->AddComponent<Ad_Serifu_Mangaer>();
    notice->_canvas = overlay;
    return notice;
}

}  // namespace scenes
