/*
 * Builds the zoo's review prompt: a closed panel with a row of stars, a text and two buttons, on a
 * canvas of its own. Review_Manager handles both buttons and sits on a tagged holder outside the
 * panel, so it stays active while the prompt is closed. The message box and the message window are
 * linked in only if they already exist when this runs.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Canvas_MessageMnagaer.h"
#include "foundation/Character_Message_Manager.h"
#include "scenes/SceneUi.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "scenes/zoo/ZooServiceParts.h"
#include "services/ReviewManager.h"
#include "services/Review_Manager.h"
#include "texts/Word_Btn.h"
#include "texts/Word_Kihon.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kWindow = Color::From255(255, 246, 220);
constexpr Color kInk = Color::From255(40, 44, 56);
constexpr Color kStars = Color::From255(240, 170, 30);
constexpr Color kReview = Color::From255(250, 170, 70);
constexpr Color kLater = Color::From255(170, 180, 200);

// `handler` is both the button's object name and the method called on `review`, so renaming one
// changes the other. `row` becomes the caption's name, set before Word_Btn is added.
engine::Button* AddWordButton(const std::string& handler, const char* row, GameObject* parent, float x,
                              Color face, Review_Manager* review) {
    engine::Button* button =
        AddButton(handler, parent, {x, -150}, {220, 100}, "", {.face = face, .fontSize = 34, .ink = kInk});
    GameObject* caption = button->gameObject()->GetChild(0);
    caption->SetName(row);
    caption->AddComponent<Word_Btn>();
    button->AddListener(review, handler);
    return button;
}

}  // namespace

void BuildZooReviewPart(ZooScene& zoo) {
    GameObject* holder = GameObject::Create("Review_Manager", zoo.root);
    holder->SetTag(std::string(Review_Manager::kTag));
    // A separate class from Review_Manager, despite the near-identical name; nothing here keeps a
    // pointer to it.
    GameObject::Create("ReviewManager", zoo.root)->AddComponent<ReviewManager>();

    GameObject* canvas = GameObject::Create("Canvas_Review", zoo.root);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(kZooReviewOrder);
    GameObject* panel = AddElement("Review", canvas, {0, 0}, {640, 1136});
    panel->SetActive(false);
    AddZooDimming(panel);
    GameObject* window = AddCard("Window", panel, {0, 0}, {540, 480}, kWindow)->gameObject();
    AddLabel("Stars", window, {0, 150}, {480, 80}, "★★★★★", 56, kStars);
    AddLabel("Kihon_2", window, {0, 30}, {480, 140}, "", 32, kInk)->gameObject()->AddComponent<Word_Kihon>();

    auto* review = holder->AddComponent<Review_Manager>();
    review->_canvas = panel;
    review->_character_Message_Manager = zoo.messageBox;
    // The message box is told of this panel as one of those beside it; without a message box the
    // prompt is built all the same.
    if (zoo.messageBox) zoo.messageBox->_panels_beside.push_back(panel);
    // Found by tag, so the host must have been created earlier; otherwise the field keeps its
    // default.
    if (GameObject* host = GameObject::FindWithTag(Canvas_MessageMnagaer::kTag))
        review->messageWindow_Mangaer = host->GetComponent<Canvas_MessageMnagaer>();
    // At x -125 and 125 with a width of 220, the buttons leave a gap of 30 and end at 235, inside
    // the window's half width of 270.
    AddWordButton("Btn_OK", "Btn_23", window, -125, kReview, review);
    AddWordButton("Btn_NG", "Btn_24", window, 125, kLater, review);
}

}  // namespace scenes
