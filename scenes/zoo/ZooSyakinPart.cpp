/*
 * Builds the debt screen with its repay button, the two amounts, the director's figure and a
 * separate canvas for the talk above it. BuildDebtScreen makes the Syakin_Manager first, since the
 * buttons name it as their listener, then stores in it each object it has to update. It takes its
 * coins and message box as arguments and so does not depend on the zoo's record.
 * BuildZooSyakinPart is the zoo's way in: it passes those objects on and hands the finished
 * manager to the menu.
 */
#include "scenes/zoo/ZooSyakinPart.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "stage/UI_Coin_Manager.h"
#include "texts/Word_UI.h"
#include "zoo/BtnMenu_Manager.h"
#include "zoo/Syakin_Manager.h"

namespace scenes {
namespace {

constexpr engine::Color kRepayFace = engine::Color::From255(255, 244, 214);

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kTalkOrder = kZooPanelOrder + 1;  // over the debt screen, under the message box
constexpr Color kWindowEdge = Color::From255(120, 84, 50);
constexpr Color kWindow = Color::From255(250, 244, 228);
constexpr Color kInk = Color::From255(50, 40, 30);
constexpr Color kSoftInk = Color::From255(120, 100, 80);
constexpr Color kClose = kCloseFace;
constexpr Vector2 kWindowSize{560, 820};

// The dim layer is added before anything else, so what callers add later is drawn over it. The
// talk's canvas is made here too, so while it is open it also dims the debt screen below.
GameObject* AddPanelCanvas(const char* name, GameObject* root, int order) {
    GameObject* canvas = GameObject::Create(name, root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(order);
    // The zoo below takes no taps while the panel is open.
    AddZooDimming(canvas);
    return canvas;
}

// The director stands still while a debt remains and bobs happily once it is paid off.
std::shared_ptr<engine::AnimatorController> DirectorMood() {
    // The two transitions test the same flag in opposite ways, so one of them holds at any time:
    // Ugoki true leads to PaidOff, false to Owing. The names used here must match the state names
    // exactly.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Ugoki");
    controller->AddState({.name = "Owing", .scaleKeys = {{0.0f, {1, 1, 1}}}});
    controller->AddState({.name = "PaidOff", .scaleKeys = Bob(0.06f)});
    controller->AddTransition(
        {.to = "PaidOff", .conditions = {{"Ugoki", engine::AnimatorConditionMode::If}}});
    controller->AddTransition(
        {.to = "Owing", .conditions = {{"Ugoki", engine::AnimatorConditionMode::IfNot}}});
    return controller;
}

// Word_UI takes the caption's text from the row in its object's name, so "UI_25" is data and
// renaming the object changes the text. The value sits 48 below the caption and is returned for
// the manager to fill: with y 95 it is centred at 47 and ends at 19, clear of the next caption,
// whose top is at 7.
engine::Text* AddAmount(const char* caption, const char* name, GameObject* window, float y) {
    AddLabel(caption, window, {0, y}, {500, 44}, "", 28, kSoftInk)->gameObject()->AddComponent<Word_UI>();
    return AddLabel(name, window, {0, y - 48}, {500, 56}, "", 42, kInk);
}

}  // namespace

Syakin_Manager* BuildDebtScreen(GameObject* root, UI_Coin_Manager* coins, Character_Message_Manager* box) {
    auto* debt = GameObject::Create("Syakin_Manager", root)->AddComponent<Syakin_Manager>();
    debt->_ui_Coin_Manager = coins;
    debt->_character_Message_Manager = box;
    // The box may be null; only this call needs the check, as it dereferences the pointer.
    if (box) AddStoryPortraits(*box);

    GameObject* canvas = AddPanelCanvas("Canvas_Syakin", root, kZooPanelOrder);
    debt->_canvas = canvas;
    // The frame is 572 x 832 and the window 552 x 812. Shifting the window by (-4, 4) leaves an
    // edge of 6 at the left and top and 14 at the right and bottom.
    GameObject* frame =
        AddCard("Syakin_Frame", canvas, {0, 20}, kWindowSize + Vector2{12, 12}, kWindowEdge)->gameObject();
    GameObject* window =
        AddCard("Syakin_Window", frame, {-4, 4}, kWindowSize - Vector2{8, 8}, kWindow)->gameObject();
    AddLabel("UI_27", window, {0, 360}, {500, 60}, "", 40, kInk)->gameObject()->AddComponent<Word_UI>();
    GameObject* director = AddFigure("Entyo", window, {0, 130}, 200, DirectorLook());
    auto* mood = director->AddComponent<engine::Animator>();
    mood->SetController(DirectorMood());
    debt->_animator = mood;
    debt->_text_zandaka = AddAmount("UI_25", "Text_Zandaka", window, 95);
    debt->_text_konkai = AddAmount("UI_26", "Text_Konkai", window, -15);
    constexpr Vector2 kRepaySize{340, 104};
    GameObject* repay = AddImage("Btn_Hensai", window, {0, -170}, kRepaySize, Color::white())->gameObject();
    auto* press = repay->AddComponent<engine::Button>();
    press->AddListener(debt, "Btn_Hensai");
    // A light pill: the screen writes its caption in red, and greys the face when nothing can be repaid.
    UseButtonLook(press, kRepayFace);
    debt->_image_hensai = repay->GetComponent<engine::Image>();
    // The same row as the window's title, so both show the same words.
    engine::Text* repayLabel =
        AddLabel("UI_27", repay, {0, CaptionLift(kRepaySize)}, {310, 80}, "", 36, Color::white());
    repayLabel->gameObject()->AddComponent<Word_UI>();
    debt->_text_hensai = repayLabel;
    AddCloseButton("Btn_Syakin_Exit", window, {0, -320}, {280, 90}, kClose, 34)
        ->AddListener(debt, "Btn_Exit");

    // A sibling of the debt canvas, not its child, so either can be shown or hidden without the
    // other.
    GameObject* talk = AddPanelCanvas("Canvas_Syakin_Serifu", root, kTalkOrder);
    debt->_tutorial_Serifu_Manager = BuildSerifuBox(root, talk);
    LiftClearOfBanner(*debt->_tutorial_Serifu_Manager);
    debt->_canvas_serifu = talk;
    // Hidden once its contents are in place; left active, its dim layer would cover the debt
    // screen from the start.
    talk->SetActive(false);
    return debt;
}

void BuildZooSyakinPart(ZooScene& zoo) {
    Syakin_Manager* debt = BuildDebtScreen(zoo.root, zoo.coins, zoo.messageBox);
    // The menu must already exist here, which holds because BuildZooScene builds it before these
    // parts. Without a menu the screen is still built, but no menu receives it.
    if (zoo.menu) zoo.menu->_syakin_Manager = debt;
}

}  // namespace scenes
