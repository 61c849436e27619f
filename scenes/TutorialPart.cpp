#include "scenes/TutorialPart.h"

#include <vector>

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
#include "stage/UI_Coin_Manager.h"
#include "story/Tutorial_Btn_Manager.h"
#include "story/Tutorial_Manager.h"
#include "zoo/BtnMenu_Manager.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/TansakuEria_Manager.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Ice_Open_Manager.h"
#include "zoo/lab/Labo_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Above the zoo's and the laboratory's panels (20, 30), under the message box (40) and the ad notice.
constexpr int kTutorialOrder = 35;
constexpr Color kDim = Color::From255(0, 0, 0, 150);
constexpr Color kClear = Color::From255(0, 0, 0, 0);
constexpr Color kHighlightEdge = Color::From255(255, 214, 64);
constexpr Color kFinger = Color::From255(255, 236, 170);
constexpr Color kFingerEdge = Color::From255(150, 100, 40);
constexpr float kFar = 3000.0f;  // the dimming reaches past any screen edge
constexpr float kEdge = 6.0f;

// A child stretched along one side of its parent and reaching outward.
void AddBand(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
             Vector2 size, Color color) {
    GameObject* band = GameObject::Create(name, parent);
    auto* place = band->AddComponent<RectTransform>(size);
    place->anchorMin = anchorMin;
    place->anchorMax = anchorMax;
    place->pivot = pivot;
    band->AddComponent<engine::Image>(color);
}

// The dim layer is four bands around the highlight, children of it, so they follow wherever a step
// puts it; the highlight itself stays clear and takes the press.
RectTransform* BuildHighlight(GameObject* overlay, Tutorial_Btn_Manager* steps) {
    GameObject* highlight = AddImage("Btn_Rect", overlay, {0, 0}, {100, 100}, kClear)->gameObject();
    highlight->AddComponent<engine::Button>()->AddListener(steps, "Btn_End");
    AddBand("Dim_Top", highlight, {0, 1}, {1, 1}, {0.5f, 0}, {2 * kFar, kFar}, kDim);
    AddBand("Dim_Bottom", highlight, {0, 0}, {1, 0}, {0.5f, 1}, {2 * kFar, kFar}, kDim);
    AddBand("Dim_Left", highlight, {0, 0}, {0, 1}, {1, 0.5f}, {kFar, 0}, kDim);
    AddBand("Dim_Right", highlight, {1, 0}, {1, 1}, {0, 0.5f}, {kFar, 0}, kDim);
    AddBand("Edge_Top", highlight, {0, 1}, {1, 1}, {0.5f, 0.5f}, {kEdge, kEdge}, kHighlightEdge);
    AddBand("Edge_Bottom", highlight, {0, 0}, {1, 0}, {0.5f, 0.5f}, {kEdge, kEdge}, kHighlightEdge);
    AddBand("Edge_Left", highlight, {0, 0}, {0, 1}, {0.5f, 0.5f}, {kEdge, kEdge}, kHighlightEdge);
    AddBand("Edge_Right", highlight, {1, 0}, {1, 1}, {0.5f, 0.5f}, {kEdge, kEdge}, kHighlightEdge);
    for (GameObject* part : highlight->children())
        part->GetComponent<engine::Image>()->raycastTarget = part->name().starts_with("Dim");
    return highlight->GetComponent<RectTransform>();
}

// A hand drawn from shapes, pointing left: its fingertip at the object's centre, the hand to the
// right, reaching kFingerReach to the right and kFingerRise above the tip. It stays level with what it points
// at, so near the bottom the banner never covers it and at the top it never leaves the screen.
constexpr float kFingerReach = 122.0f;
constexpr float kFingerRise = 17.0f;
GameObject* BuildFinger(GameObject* overlay) {
    GameObject* finger = AddElement("Yubi", overlay, {0, 0}, {10, 10});
    AddImage("Yubi_Edge", finger, {37, -20}, {74, 34}, kFingerEdge)->raycastTarget = false;
    AddImage("Yubi_Tip", finger, {37, -20}, {66, 26}, kFinger)->raycastTarget = false;
    AddImage("Yubi_Hand_Edge", finger, {89, -20}, {58, 74}, kFingerEdge)->raycastTarget = false;
    AddImage("Yubi_Hand", finger, {89, -20}, {50, 66}, kFinger)->raycastTarget = false;
    return finger;
}

// What a line talks about that no button step of its own count highlights, from the canvas's middle:
// the last pen of the first page (the zoo's tour) and the director's office (the farewell).
struct LineSubject {
    int count;
    Vector2 position;
    Vector2 size;
};
constexpr LineSubject kLineSubjects[] = {
    {2, {0, -260}, {600, 150}},
    {3, {0, -260}, {600, 150}},
    {22, {-160, -170}, {300, 120}},
};

std::vector<engine::Rect> SubjectsOf(int count) {
    std::vector<engine::Rect> subjects;
    const auto add = [&](Vector2 position, Vector2 size) {
        subjects.emplace_back(position.x - size.x / 2 + 320.0f, position.y - size.y / 2 + 568.0f, size.x,
                              size.y);
    };
    if (const auto* highlight = Tutorial_Btn_Manager::HighlightFor(count))
        add(highlight->position, highlight->size);
    for (const LineSubject& subject : kLineSubjects)
        if (subject.count == count) add(subject.position, subject.size);
    return subjects;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The box stands at the bottom unless it or the director beside it would cover what the line is
// about; then at the top, or with the director on the other side.
bool CoversASubject(const Tutorial_Serifu_Manager& box, const std::vector<engine::Rect>& subjects) {
    for (const engine::Rect& subject : subjects)
        for (const engine::Rect& area : SerifuBoxAreas(box))
            if (Overlap(area, subject)) return true;
    return false;
}

void PlaceClearOf(Tutorial_Serifu_Manager& box, int count) {
    const std::vector<engine::Rect> subjects = SubjectsOf(count);
    for (SerifuSide side : {SerifuSide::Left, SerifuSide::Right})
        for (SerifuPlace place : {SerifuPlace::Bottom, SerifuPlace::Top}) {
            PlaceSerifuBox(box, place, side);
            if (!CoversASubject(box, subjects)) return;
        }
    PlaceSerifuBox(box, SerifuPlace::Bottom);
}

}  // namespace

Tutorial_Manager* BuildTutorialPart(GameObject* root, const TutorialHooks& hooks) {
    GameObject* canvas = GameObject::Create("Canvas_Tutorial", root);
    canvas->AddComponent<engine::Canvas>(kTutorialOrder);
    canvas->AddComponent<RectTransform>();

    Tutorial_Serifu_Manager* serifu = BuildSerifuBox(canvas, canvas);
    GameObject* panel = serifu->_canvas.get();
    LiftClearOfBanner(*serifu);
    // Invisible and over the whole screen above the banner (the panel stands lifted by the banner's
    // height): a tap anywhere answers the line and reaches nothing below.
    GameObject* blocker =
        AddImage("Serifu_Tap", panel, {0, -kBannerClearance / 2}, {640, 1136 - kBannerClearance}, kClear)
            ->gameObject();
    blocker->AddComponent<engine::Button>()->AddListener(serifu, "Btn_End");
    panel->SetActive(false);

    GameObject* managers = GameObject::Create("Tutorial", root);
    auto* steps = managers->AddComponent<Tutorial_Btn_Manager>();
    GameObject* overlay = AddElement("Canvas_Tutorial_Btn", canvas, {0, 0}, {640, 1136});
    steps->_canvas = overlay;
    steps->_btnRect = BuildHighlight(overlay, steps);
    steps->_yubiObj = BuildFinger(overlay);
    steps->_yubiReach = kFingerReach;
    steps->_yubiRise = kFingerRise;
    steps->_canvas_Serifu = panel;
    steps->_canvas_Scroll = hooks.map;
    steps->_btnMenu_Manager = hooks.menu;
    steps->_tansakuEria_Manager = hooks.chooser;
    steps->_labo_Manager = hooks.labo;
    steps->_hokanko_Manager = hooks.storage;
    steps->_capsule_Manager = hooks.capsules;
    steps->_ice_Open_Manager = hooks.opening;
    overlay->SetActive(false);

    auto* tutorial = managers->AddComponent<Tutorial_Manager>();
    tutorial->_character_Message_Manager = hooks.messageBox;
    tutorial->_tutorial_Serifu_Manager = serifu;
    tutorial->_canvas_Serifu = panel;
    tutorial->_ui_Coin_Manager = hooks.coins;
    tutorial->_tutorial_Btn_Manager = steps;
    engine::Ref<Tutorial_Serifu_Manager> box(serifu);
    tutorial->_placeLine = [box](int count) {
        if (Tutorial_Serifu_Manager* shown = box.get()) PlaceClearOf(*shown, count);
    };
    steps->_tutorial_Manager = tutorial;
    return tutorial;
}

}  // namespace scenes
