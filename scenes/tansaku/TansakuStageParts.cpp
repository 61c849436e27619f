/*
 * Builds two object trees for the exploration stage: a switched-off coin carrying sprite, body,
 * trigger box and coin component, and a question box on a canvas of its own. The box's manager
 * component sits on the root while its visuals hang below the canvas, and the builder stores the
 * created parts in the manager's fields. The layout's margins fix the button row first; the line
 * of text then gets the room left between that row and the frame's top margin.
 */
#include "scenes/tansaku/TansakuStageParts.h"

#include <fmt/format.h>

#include <string>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Tween_Poyon.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "stage/Coin_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// In world units: 0.36 is 36 reference pixels, or 40% of a 0.9-wide shaft column. Picture and
// trigger box share it, so they keep the same size.
constexpr float kFieldCoinSize = 0.36f;
constexpr Color kBoxDimming = Color::From255(0, 0, 0, 120);
constexpr Color kBoxFrame = art::ui::ToColor(art::palette::kCardFrame);
constexpr Color kBoxPanel = art::ui::ToColor(art::palette::kCard);
constexpr Color kBoxInk = art::ui::ToColor(art::palette::kCardInk);
constexpr Color kBoxAnswer = art::ui::ToColor(art::palette::kButtonGo);
constexpr Color kBoxOtherAnswer = art::ui::ToColor(art::palette::kButtonCalm);
constexpr int kMessageBoxOrder = 40;
constexpr Color kPortrait = Color::From255(230, 190, 150);

}  // namespace

GameObject* BuildFieldCoinTemplate(GameObject* parent) {
    // The recipe captures nothing and takes its parent as an argument, so it is not tied to the
    // parent given here. Switching off comes after it and touches this one object.
    GameObject* coin = engine::Resources::Build(
        [](GameObject* under) {
            GameObject* made = GameObject::Create("Coin", under);
            made->SetTag(std::string(Coin_Manager::kItemTag));
            auto* picture = made->AddComponent<engine::SpriteRenderer>(
                CoinPicture(), Vector2(kFieldCoinSize, kFieldCoinSize));
            picture->sortingOrder = 5;
            made->AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
            auto* box = made->AddComponent<engine::BoxCollider2D>();
            box->SetSize({kFieldCoinSize, kFieldCoinSize});
            box->SetIsTrigger(true);
            // Points at the renderer made in the same run of the recipe, so a coin built by it
            // refers to its own picture and not to the template's.
            made->AddComponent<Coin_Manager>()->targetRenderer = picture;
            return made;
        },
        parent);
    coin->SetActive(false);
    return coin;
}

Character_Message_Manager* BuildStageMessageBox(GameObject* root, const MessageBoxLayout& layout) {
    GameObject* boxCanvas = GameObject::Create("Canvas_Message", root);
    boxCanvas->AddComponent<RectTransform>();
    boxCanvas->AddComponent<engine::Canvas>(kMessageBoxOrder);
    auto* box = root->AddComponent<Character_Message_Manager>();
    box->_canvas = boxCanvas;
    // The canvas's first child, so that frame and portrait are drawn over it.
    AddElement("Dimming", boxCanvas, {0, 0}, {640, 1136})->AddComponent<engine::Image>(kBoxDimming);

    const Vector2 frameSize = layout.frameSize;
    GameObject* frame = AddElement("Message_Frame", boxCanvas, layout.frameAt, frameSize);
    UseCardLook(frame->AddComponent<engine::Image>(), kBoxFrame);
    // The panel is 24 smaller than the frame each way and shifted by (-3, 3), which leaves a
    // border of 9 at the left and top and 15 at the right and bottom.
    AddCard("Message_Panel", frame, {-3, 3}, frameSize - Vector2{24, 24}, kBoxPanel);
    // Sits on the frame and not on the canvas: panel, text and buttons scale with it, while the
    // dimming and the portrait, which are the canvas's children, keep still.
    auto* bounce = frame->AddComponent<Tween_Poyon>();
    bounce->Speed = 0.1f;
    bounce->End_scale = 1.1f;
    box->_tween_Poyon = bounce;

    constexpr Vector2 kButtonSize{260, 90};
    constexpr float kMargin = 30.0f;
    constexpr float kPortraitSide = 160.0f;  // the portrait as drawn, twice its own size
    // Coordinates from here are relative to the frame's centre. With the default layout buttonY =
    // -210 + 35 + 45 = -130, textTop = 210 - 50 = 160 and textBottom = -130 + 45 + 45 = -40, so
    // the line gets a height of 200.
    const float buttonY = -frameSize.y / 2 + layout.buttonMargin + kButtonSize.y / 2;
    const float textTop = frameSize.y / 2 - layout.textMargin;
    const float textBottom = buttonY + kButtonSize.y / 2 + layout.textGap;
    float textLeft = -frameSize.x / 2 + kMargin;
    Vector2 portraitAt = layout.frameAt + Vector2{-170, 290};
    if (layout.portraitInside) {
        // The portrait is the canvas's child, so frameAt is added to its place. In a 580-wide
        // frame its centre is 190 left of the middle and its right edge at -110, exactly where
        // textLeft ends up: -260 + 150.
        portraitAt = layout.frameAt + Vector2{-frameSize.x / 2 + kMargin + kPortraitSide / 2 - 10,
                                              textTop - kPortraitSide / 2};
        textLeft += kPortraitSide - 10;
    }
    const float textRight = frameSize.x / 2 - kMargin;
    GameObject* portrait = AddElement("Character", boxCanvas, portraitAt, {100, 100});
    box->_character_Image = portrait->AddComponent<engine::Image>();
    // By the portrait numbers the stage's questions ask for: 0 the exit question, 1 and 2 the
    // rice-ball and rope sellers, 6 the ad notices.
    box->_sprite_Image = {PlaceholderNear("Chara_Hakase", "☺", kPortrait),
                          PlaceholderNear("Uriko_Onigiri", "▲", kPortrait),
                          PlaceholderNear("Uriko_Nawa", "∿", kPortrait),
                          PlaceholderNear("Chara_Jyosyu", "☺", kPortrait),
                          "Chara_Kanojyo",
                          PlaceholderNear("Chara_Kyugo", "☺", kPortrait),
                          PlaceholderNear("Chara_Osirase", "!", kPortrait)};

    engine::Text* text =
        AddLabel("Message_Text", frame, {(textLeft + textRight) / 2, (textTop + textBottom) / 2},
                 {textRight - textLeft, textTop - textBottom}, "", 28, kBoxInk);
    text->alignment = engine::TextAnchor::UpperLeft;
    box->_text = text;
    for (int i = 0; i < 2; ++i) {
        GameObject* button = AddElement(fmt::format("Btn_Message{}", i), frame, {0, buttonY}, kButtonSize);
        box->_btn_Image[static_cast<std::size_t>(i)] = button->AddComponent<engine::Image>(Color::white());
        auto* press = button->AddComponent<engine::Button>();
        // Both buttons call the same method; the index passed with the call tells which answer was
        // pressed.
        press->AddListener(box, "Btn_Exit_End", i);
        // The first answer is the one the box leads to; the second a calmer choice beside it.
        const Color face = i == 0 ? kBoxAnswer : kBoxOtherAnswer;
        UseButtonLook(press, face);
        box->_btn_Obj[static_cast<std::size_t>(i)] = button;
        box->_text_btn[static_cast<std::size_t>(i)] = AddLabel("Text", button, {0, CaptionLift(kButtonSize)},
                                                               {240, 70}, "", 28, CaptionInk(face, kBoxInk));
    }
    return box;
}

}  // namespace scenes
