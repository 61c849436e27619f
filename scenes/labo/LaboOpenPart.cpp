/*
 * Builds the screen that presents an opened animal: a card with picture, name, stars, text and
 * close button, and above it a banner for a new species or a level-up. Everything hangs under one
 * holder whose Ice_Open_Manager receives the parts through its fields. Card and banner stand on
 * separate canvases with their own orders. Fixed captions are looked up in the player's language
 * while building, whereas the name and the count text start empty.
 */
#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/labo/LaboParts.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"
#include "zoo/lab/Ice_Open_Manager.h"
#include "zoo/lab/Lv_Gloop.h"

namespace scenes::labo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The contents panel stands where the tutorial's last laboratory step highlights it.
constexpr Vector2 kPanelAt{0.0f, -153.0f};
constexpr Vector2 kPanelSize{400.0f, 600.0f};
constexpr float kAnimalScale = 2.0f;
constexpr const char* kCardPicture = "Lab/Card";
// Sets the row's width as well as the number of images: 5 * 66 = 330 units, inside the 400-wide
// panel.
constexpr int kStars = 5;
// Eight units more than a star's width, which is the gap between neighbours.
constexpr float kStarStep = 66.0f;
constexpr Vector2 kStarSize{58.0f, 58.0f};
constexpr Color kNewBanner = Color::From255(250, 200, 60);
constexpr Color kLvUpBanner = Color::From255(240, 110, 70);
constexpr Color kNewGlow = Color::From255(255, 240, 150, 160);
constexpr Color kLvUpGlow = Color::From255(255, 180, 120, 160);
constexpr Color kStarOff = Color::From255(170, 190, 210);
constexpr Color kStarOn = Color::From255(250, 200, 50);

// Only attaches and configures the tween. Callers that need to start it later keep the returned
// pointer in a field.
Tween_Poyon* AddBounce(GameObject* target, float speed, float scale) {
    auto* bounce = target->AddComponent<Tween_Poyon>();
    bounce->Speed = speed;
    bounce->End_scale = scale;
    return bounce;
}

// Builds both variants in the same spot and gives the manager separate pointers to their glows,
// cards and tweens, so that it can pick one. The banner's centre lies at -153 + 300 + 60 = 207, so
// its lower edge at 157 clears the panel's top at 147 by 10 units.
void BuildBanner(GameObject* canvas, Ice_Open_Manager& open) {
    const int lang = PlayerLanguage();
    GameObject* banner =
        AddElement("New_Lvup", canvas, {kPanelAt.x, kPanelAt.y + kPanelSize.y / 2 + 60.0f}, {420.0f, 100.0f});
    open._new_lvup_Obj = banner;
    // The glows are added before the cards to lie behind them, and at 440 by 110 they stick out 20
    // units at the sides and 10 above and below a 400 by 90 card.
    GameObject* newGlow = AddElement("New_Anime", banner, {0.0f, 0.0f}, {440.0f, 110.0f});
    UsePlateLook(newGlow->AddComponent<engine::Image>(), kNewGlow);
    GameObject* upGlow = AddElement("Up_Anime", banner, {0.0f, 0.0f}, {440.0f, 110.0f});
    UsePlateLook(upGlow->AddComponent<engine::Image>(), kLvUpGlow);
    open._new_Anime = newGlow;
    open._up_Anime = upGlow;

    GameObject* newText =
        AddCard("New_Text", banner, {0.0f, 0.0f}, {400.0f, 90.0f}, kNewBanner)->gameObject();
    // Ringed in the night's ink, as the counters are, so white reads on the bright banner.
    UseCounterFigures(AddLabel("Text", newText, {0.0f, 14.0f}, {390.0f, 50.0f},
                               Language_Other::Language_Game(GameRow::New, lang), 44, kLightInk));
    AddLabel("Text_Sub", newText, {0.0f, -26.0f}, {390.0f, 30.0f},
             Language_Other::Language_UI(UiRow::NewSpecies, lang), 22, kInk);
    GameObject* upText =
        AddCard("Lvup_Text", banner, {0.0f, 0.0f}, {400.0f, 90.0f}, kLvUpBanner)->gameObject();
    // Ringed in the night's ink, as the counters are, so white reads on the bright banner.
    UseCounterFigures(AddLabel("Text", upText, {0.0f, 14.0f}, {390.0f, 50.0f},
                               Language_Other::Language_Game(GameRow::LevelUp, lang), 44, kLightInk));
    AddLabel("Text_Sub", upText, {0.0f, -26.0f}, {390.0f, 30.0f},
             Language_Other::Language_UI(UiRow::LevelUp, lang), 22, kLightInk);
    open._new_text_Obj = newText;
    open._lvup_text_Obj = upText;
    // The tweens go on the cards, so the glows behind keep their size while a card bounces.
    open._tween_new = AddBounce(newText, 0.12f, 1.15f);
    open._tween_lvup = AddBounce(upText, 0.12f, 1.15f);
}

Lv_Gloop* BuildStars(GameObject* panel) {
    GameObject* row = AddElement("Lv_Gloop", panel, {0.0f, -70.0f}, {kStarStep * kStars, kStarSize.y});
    auto* stars = row->AddComponent<Lv_Gloop>();
    // Index 0 is the unlit star and index 1 the lit one. This has to be filled before the loop,
    // which reads entry 0 for the starting picture.
    stars->_on_off = {PlaceholderNear("Star", "☆", kStarOff), PlaceholderNear("Star", "★", kStarOn)};
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on x = 0: for five stars (i - 2) * 66 gives -132, -66, 0, 66 and 132.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarStep;
        GameObject* star = AddElement(fmt::format("Lv_{}", i), row, {x, 0.0f}, kStarSize);
        auto* image = star->AddComponent<engine::Image>(stars->_on_off[0]);
        image->raycastTarget = false;
        // Both lists grow in the same pass, so one index means the same star in each; adding to
        // one alone would make the wrong star bounce.
        stars->_lv_Image.emplace_back(image);
        stars->_tween_Poyon.emplace_back(AddBounce(star, 0.15f, 1.4f));
    }
    return stars;
}

}  // namespace

// The sprite manager and the message box are passed in and merely stored, so they have to outlive
// this screen. The returned manager is the caller's handle to it.
Ice_Open_Manager* BuildOpenScreen(GameObject* root, Zoo_Small_Sprite_Manager* animals,
                                  Character_Message_Manager* box) {
    GameObject* holder = GameObject::Create("Ice_Open_Manager", root);
    auto* open = holder->AddComponent<Ice_Open_Manager>();
    open->_zoo_Small_Sprite_Manager = animals;
    open->_character_Message_Manager = box;

    GameObject* canvas = AddCanvas("Canvas_Ice_Open", holder, kOpenOrder);
    open->_canvas_Obj = canvas;
    // Takes every touch, so nothing behind the screen can be tapped while it shows.
    AddImage("Dimming", canvas, {0.0f, 0.0f}, {640.0f, 1136.0f}, kScreenDimming);

    GameObject* panel = AddElement("Nakami", canvas, kPanelAt, kPanelSize);
    panel->AddComponent<engine::Image>(std::string(kCardPicture));
    open->_nakamiObj = panel;
    open->_nakami_tween_Poyon = AddBounce(panel, 0.1f, 1.05f);
    AddImage("Nakami_Panel", panel, {0.0f, 0.0f}, kPanelSize - Vector2(12.0f, 12.0f), Color::clear());
    // Drawn at twice its size, the picture takes 200 units, from 60 to 260 in the panel. Below it
    // follow the name (48 to -8), the stars (-41 to -99), the text (-110 to -210) and the button
    // (-210 to -286), so a larger scale or label would run into its neighbour.
    GameObject* animal = AddElement("Zoo", panel, {0.0f, 160.0f}, {100.0f, 100.0f});
    animal->transform().localScale = {kAnimalScale, kAnimalScale, 1.0f};
    // Created without a picture; the manager reaches it through _zoo.
    auto* picture = animal->AddComponent<engine::Image>();
    picture->raycastTarget = false;
    open->_zoo = picture;
    open->_text_name = AddLabel("Text_Name", panel, {0.0f, 20.0f}, {380.0f, 56.0f}, "", 36, kInk);
    open->_lv_Gloop = BuildStars(panel);
    open->_text_cnt = AddLabel("Text_Cnt", panel, {0.0f, -160.0f}, {370.0f, 100.0f}, "", 24, kInk);
    AddButton("Btn_Open_Close", panel, {0.0f, -248.0f}, {240.0f, 76.0f},
              Language_Other::Language_Btn(BtnRow::Close, PlayerLanguage()), kCloseLook)
        ->AddListener(open, "Btn_Exit");
    // This canvas is a sibling of the card's, so switching _canvas_Obj does not affect it; the
    // manager reaches the banner through _new_lvup_Obj.
    BuildBanner(AddCanvas("Canvas_Ice_Open_Banner", holder, kOpenBannerOrder), *open);
    return open;
}

}  // namespace scenes::labo
