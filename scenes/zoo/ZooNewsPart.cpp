/*
 * Builds two closed popups for the zoo, a news window and a picture banner, each on its own canvas
 * with a manager object beside it. AddPanel makes the shared shell and AddClose the exit button;
 * BuildNews and BuildBanner fill the window and give the manager its references. The news also
 * gets a button on the main page, while the banner has no opening button here.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "scenes/zoo/ZooServiceParts.h"
#include "services/Ad_Jisya_Manager.h"
#include "services/Osirase_Manager.h"
#include "texts/Word_Btn.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kWindow = Color::From255(245, 240, 225);
constexpr Color kPaper = Color::From255(255, 255, 250);
constexpr Color kInk = Color::From255(40, 44, 56);
constexpr Color kNewsButton = Color::From255(250, 220, 90);
constexpr Color kClose = kCloseFace;

constexpr Vector2 kNewsButtonAt{-130, 420};
constexpr Vector2 kNewsButtonSize{100, 76};
constexpr Vector2 kNewsWindow{580, 900};
constexpr Vector2 kNewsPaper{520, 700};
constexpr Vector2 kBannerWindow{580, 560};
constexpr Vector2 kBannerPicture{520, 260};

// A panel on a canvas of its own, closed: a dimmed screen and a window.
GameObject* AddPanel(ZooScene& zoo, const std::string& name, Vector2 window, GameObject** inside) {
    // The canvas itself stays active; only the element returned through `inside` is switched off.
    // That element is what the managers keep as their panel, while the returned window is where
    // callers put the content.
    GameObject* canvas = GameObject::Create("Canvas_" + name, zoo.root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kZooNewsOrder);
    *inside = AddElement(name, canvas, {0, 0}, {640, 1136});
    (*inside)->SetActive(false);  // closed until its component opens it
    AddZooDimming(*inside);
    return AddCard("Window", *inside, {0, 0}, window, kWindow)->gameObject();
}

engine::Button* AddClose(const std::string& name, GameObject* window, float y) {
    engine::Button* close = AddButton(name, window, {0, y}, {300, 96}, "", {.face = kClose, .fontSize = 36});
    // Relies on AddButton making the caption its first child. The caption starts empty and is
    // renamed before Word_Btn is added, so the component finds the new name from the start.
    GameObject* caption = close->gameObject()->GetChild(0);
    caption->SetName("Btn_2");
    caption->AddComponent<Word_Btn>();
    return close;
}

void BuildNews(ZooScene& zoo) {
    GameObject* panel = nullptr;
    GameObject* window = AddPanel(zoo, "Osirase", kNewsWindow, &panel);
    // The manager hangs under the root and not in the panel, because a component inside the closed
    // panel would be inactive along with it.
    auto* news = GameObject::Create("Osirase_Manager", zoo.root)->AddComponent<Osirase_Manager>();
    news->_osirase = panel;
    AddLabel("Title", window, {0, 400}, {520, 70}, "i", 48, kInk);
    GameObject* paper = AddImage("Paper", window, {0, 20}, kNewsPaper, kPaper)->gameObject();
    news->_text = AddLabel("Osirase_Text", paper, {0, 0}, kNewsPaper - Vector2{30, 30}, "", 26, kInk,
                           engine::TextAnchor::UpperLeft);
    // Closing and opening share one handler: the exit button passes false, and the main page's
    // button below passes true.
    AddClose("Btn_Osirase_Exit", window, -390)->AddListener(news, "Btn_Osirase", false);

    engine::Button* button = AddButton("Btn_Osirase", zoo.pages.front(), kNewsButtonAt, kNewsButtonSize, "i",
                                       {.face = kNewsButton, .fontSize = 44, .ink = kInk});
    button->AddListener(news, "Btn_Osirase", true);
    news->_btn_oshirase = button->gameObject();
}

void BuildBanner(ZooScene& zoo) {
    GameObject* panel = nullptr;
    GameObject* window = AddPanel(zoo, "Ad_Jisya", kBannerWindow, &panel);
    auto* banner = GameObject::Create("Ad_Jisya_Manager", zoo.root)->AddComponent<Ad_Jisya_Manager>();
    banner->_canvas = panel;
    // One object serves as picture, button and the manager's `_ad_jisya`. The RawImage gets no
    // texture here, so the picture has to be supplied later.
    GameObject* picture = AddElement("Ad_Jisya_Image", window, {0, 80}, kBannerPicture);
    banner->_ad_RawImage = picture->AddComponent<engine::RawImage>();
    picture->AddComponent<engine::Button>()->AddListener(banner, "Bnt_DL");
    banner->_ad_jisya = picture;
    AddClose("Btn_Ad_Jisya_Exit", window, -200)->AddListener(banner, "Btn_Exit");
}

}  // namespace

// Needs `zoo.pages` filled beforehand, as the news button is placed on its first page.
void BuildZooNewsPart(ZooScene& zoo) {
    BuildNews(zoo);
    BuildBanner(zoo);
}

}  // namespace scenes
