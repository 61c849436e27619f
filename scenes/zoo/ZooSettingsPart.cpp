#include <string>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SaveData.h"
#include "scenes/LanguageSerectStartScene.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "scenes/zoo/ZooServiceParts.h"
#include "services/Cregit_Manager.h"
#include "services/DeveloperContentServer.h"
#include "services/TweetSet.h"
#include "services/ver_Mangaer.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "texts/Language_Serect_Manager.h"
#include "texts/Word_Btn.h"
#include "texts/Word_UI.h"
#include "zoo/BtnMenu_Manager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kWindow = Color::From255(245, 240, 225);
constexpr Color kInk = Color::From255(40, 44, 56);
constexpr Color kLink = Color::From255(120, 190, 230);
constexpr Color kSelected = Color::From255(250, 190, 60);
// The choice not set: a plain white key, ready to press (grey would read as unavailable).
constexpr Color kUnselected = art::ui::ToColor(art::palette::kSnow);
constexpr Color kClose = kCloseFace;

// Centred at y 30, the window spans -450 to 510 on the canvas, whose bottom edge is -568, so 118
// pixels stay free below it.
constexpr Vector2 kWindowSize{580, 960};
constexpr float kWindowY = 30;  // clear of the banner ad along the bottom
// From here to kVersionAt the positions are local to the window's middle: what lies beyond 290
// sideways or 480 up or down leaves the window.
constexpr float kSeY = 380;
constexpr float kBgmY = 275;
constexpr float kSwitchLabelX = -110;
constexpr Vector2 kSwitchSize{120, 84};
constexpr float kOffX = 70;
constexpr float kOnX = 195;
constexpr Vector2 kLinkSize{460, 80};
constexpr float kFirstLinkY = 170;
// The five links land at 170, 74, -22, -118 and -214. The last ends at -254 and the credit text
// begins at -312 + 45 = -267, so a sixth link would run into it.
constexpr float kLinkStep = 96;
constexpr float kCreditY = -312;
constexpr float kCloseY = -420;

constexpr Vector2 kVersionAt{190, 445};
constexpr Vector2 kShareAt{-250, 420};
constexpr Vector2 kShareSize{100, 76};

// A switch pair: its caption's row of Language_UI, its buttons' handler.
struct SwitchRow {
    int captionRow;
    const char* handler;
    float y;
};

// The link buttons, top down: their handler and caption (a row of Language_UI or Language_Btn).
struct LinkRow {
    // Used both as the button's object name and as the method name for AddListener, so it must
    // match a handler of Cregit_Manager.
    const char* handler;
    const char* caption;  // the caption object's name carries its row
    bool fromUi;
};
constexpr LinkRow kLinks[] = {
    {"Btn_Language", "UI_11", true}, {"Btn_Cr", "UI_9", true},          {"Btn_Privacy", "UI_7", true},
    {"Btn_Review", "UI_8", true},    {"Btn_Toiawase", "Btn_25", false},
};

// The button's caption reads its text from the row its new name carries.
void AddWord(engine::Button* button, const char* row, bool fromUi) {
    // Relies on the caption being the button's first child. It is renamed before the component is
    // added, so the component never meets the old name.
    GameObject* caption = button->gameObject()->GetChild(0);
    caption->SetName(row);
    if (fromUi)
        caption->AddComponent<Word_UI>();
    else
        caption->AddComponent<Word_Btn>();
}

void AddSwitchRow(Cregit_Manager* panel, GameObject* window, const SwitchRow& row,
                  std::array<engine::Ref<engine::Image>, 2>& buttons) {
    AddLabel("UI_" + std::to_string(row.captionRow), window, {kSwitchLabelX, row.y}, {260, 80}, "", 34, kInk,
             engine::TextAnchor::MiddleLeft)
        ->gameObject()
        ->AddComponent<Word_UI>();
    const int language = SaveData::Instance().My_Language;
    const std::string captions[] = {Language_Other::Language_Game(GameRow::Off, language),
                                    Language_Other::Language_Game(GameRow::On, language)};
    const float xs[] = {kOffX, kOnX};
    for (int nam = 0; nam < 2; ++nam) {
        engine::Button* button =
            AddButton(std::string(row.handler) + "_" + std::to_string(nam), window, {xs[nam], row.y},
                      kSwitchSize, captions[nam], {.face = Color::white(), .fontSize = 30, .ink = kInk});
        auto* image = button->gameObject()->GetComponent<engine::Image>();
        image->color = Color::white();
        image->sprite = panel->_Sprite_OnOff[0];
        buttons[static_cast<std::size_t>(nam)] = image;
        button->AddListener(panel, row.handler, nam);
    }
}

void BuildSettingsPanel(ZooScene& zoo) {
    GameObject* canvas = GameObject::Create("Canvas_Cregit", zoo.root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kZooSettingsOrder);
    auto* panel = GameObject::Create("Cregit_Manager", zoo.root)->AddComponent<Cregit_Manager>();
    // The chosen button of a pair wears the second look: lit and pressed in, as a switch that is set.
    panel->_Sprite_OnOff = {art::ui::ButtonPicture(kUnselected),
                            art::ui::ButtonPicture(kSelected, art::ui::ButtonState::Pressed)};

    GameObject* inside = AddElement("Cregit", canvas, {0, 0}, {640, 1136});
    inside->SetActive(false);
    panel->_canvas = inside;
    AddZooDimming(inside);  // the zoo below takes no taps
    GameObject* window = AddCard("Window", inside, {0, kWindowY}, kWindowSize, kWindow)->gameObject();
    AddSwitchRow(panel, window, {1, "Btn_Se", kSeY}, panel->_btn_Sprite_Se);
    AddSwitchRow(panel, window, {2, "Btn_Bgm", kBgmY}, panel->_btn_Sprite_Bgm);

    float y = kFirstLinkY;
    for (const LinkRow& link : kLinks) {
        engine::Button* button = AddButton(link.handler, window, {0, y}, kLinkSize, "",
                                           {.face = kLink, .fontSize = 32, .ink = kInk});
        button->AddListener(panel, link.handler);
        AddWord(button, link.caption, link.fromUi);
        if (std::string(link.handler) == "Btn_Toiawase") {
            // Its caption is written in Chinese only; the envelope tells the others what it is.
            AddLabel("Icon", button->gameObject(), {-190, 0}, {60, 60}, "✉", 40, kInk);
            // Without our content server there is no support page to open.
            if (!DeveloperContentServer::Enabled()) button->gameObject()->SetActive(false);
        }
        y -= kLinkStep;
    }
    AddLabel("UI_6", window, {0, kCreditY}, {520, 90}, "", 22, kInk)->gameObject()->AddComponent<Word_UI>();
    engine::Button* close =
        AddButton("Btn_Cregit_Exit", window, {0, kCloseY}, {300, 96}, "", {.face = kClose, .fontSize = 36});
    close->AddListener(panel, "Btn_Exit");
    AddWord(close, "Btn_2", false);

    engine::Text* version = AddLabel("Ver", window, kVersionAt, {170, 40}, "", 22, kInk);
    version->gameObject()->AddComponent<ver_Mangaer>()->_ver_text = version;

    // Built last, so that it lies over the window.
    panel->_language_Serect_Manager = BuildLanguagePicker(canvas);
    if (zoo.menu) zoo.menu->_cregit_Manager = panel;
}

void BuildMenuExtras(ZooScene& zoo) {
    engine::Button* share = AddButton("Btn_Tweet", zoo.pages.front(), kShareAt, kShareSize, "↗",
                                      {.face = Color::From255(120, 200, 160), .fontSize = 40, .ink = kInk});
    share->AddListener(share->gameObject()->AddComponent<TweetSet>(), "BtnTweet");
}

}  // namespace

void BuildZooSettingsPart(ZooScene& zoo) {
    BuildSettingsPanel(zoo);
    BuildMenuExtras(zoo);
}

}  // namespace scenes
