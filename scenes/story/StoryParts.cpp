/*
 * Supplies the parts that several scenes assemble: a canvas with its background, a close button,
 * figures, pose controllers and the speaker box. Figures take their picture from a FigureLook, and
 * UgokiPoses turns a list of scale poses into a controller driven by one integer. BuildSerifuBox
 * wires a Tutorial_Serifu_Manager to its panel, and the functions that move or measure the box
 * later work through the references stored there. Those functions also find the frame and the
 * director among the panel's children by name, so the names given while building are part of the
 * contract.
 */
#include "scenes/story/StoryParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "art/people/PeoplePictures.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "scenes/SceneUi.h"
#include "texts/Word_Btn.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBoxFace = Color::From255(252, 248, 236);
constexpr Color kNameInk = Color::From255(150, 70, 20);
constexpr Color kLineInk = Color::From255(40, 36, 30);
constexpr Vector2 kBoxSize{600, 250};
constexpr Vector2 kBoxAt{0, -400};
constexpr float kDirectorX = -222;  // beside the box, on its left, clear of the menu's middle column
// At this height the figure is about 183 wide, so at kDirectorX it reaches from -314 to -130, just
// inside the canvas's left edge at -320.
constexpr float kDirectorHeight = 220;

}  // namespace

GameObject* AddStoryCanvas(Color background) {
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // Added first, so whatever a scene puts on the canvas afterwards is drawn over it.
    AddImage("Haikei", canvas, {0, 0}, {640, 1136}, background);
    return canvas;
}

// The button comes without a listener; the caller adds one to the returned component.
engine::Button* AddCloseButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                               Color face, int fontSize) {
    // The image itself stays white, and the face colour is handed to UseButtonLook instead. The
    // caption's ink is chosen against that same face colour.
    GameObject* button = AddImage(name, parent, position, size, Color::white())->gameObject();
    AddLabel("Btn_2", button, {0, CaptionLift(size)}, size - Vector2{24, 20}, "Close", fontSize,
             CaptionInk(face, Color::white()))
        ->gameObject()
        ->AddComponent<Word_Btn>();
    auto* press = button->AddComponent<engine::Button>();
    UseButtonLook(press, face);
    return press;
}

// Fills slots 6 to 9 of the box's portrait list. A list of 4 grows to 10, with 4 and 5 left empty.
// Slots that already hold a name are kept, so a second call changes nothing.
void AddStoryPortraits(Character_Message_Manager& box) {
    constexpr std::array<const char*, 4> kPortraits{"Chara_Entyo", "Chara_Entyo_Egao", "Chara_Kanojyo",
                                                    "Chara_Ending"};
    constexpr std::size_t kFirst = 6;
    auto& portraits = box._sprite_Image;
    // Growing has to come before the loop, which indexes up to slot 9. A longer list is never cut.
    if (portraits.size() < kFirst + kPortraits.size()) portraits.resize(kFirst + kPortraits.size());
    for (std::size_t i = 0; i < kPortraits.size(); ++i)
        if (portraits[kFirst + i].empty()) portraits[kFirst + i] = kPortraits[i];
}

// Makes one state and one transition per pose, named after its number, such as "Ugoki3". Numbers
// should be distinct within a list, since both the state name and the condition come from them.
std::shared_ptr<engine::AnimatorController> UgokiPoses(int start, const std::vector<UgokiPose>& poses) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt("Ugoki", start);
    // The first state added is the one an animator starts in.
    std::vector<const UgokiPose*> ordered;
    // Two passes put the start pose in front and keep the others in their given order: start 1
    // with poses 0, 1, 2 gives 1, 0, 2. If no pose has the start number, the first one listed
    // becomes the initial state. The pointers refer into the caller's vector, which outlives this
    // call.
    for (const UgokiPose& pose : poses)
        if (pose.ugoki == start) ordered.push_back(&pose);
    for (const UgokiPose& pose : poses)
        if (pose.ugoki != start) ordered.push_back(&pose);
    for (const UgokiPose* pose : ordered) {
        const std::string state = fmt::format("Ugoki{}", pose->ugoki);
        controller->AddState(
            {.name = state, .length = pose->length, .loop = pose->loop, .scaleKeys = pose->scaleKeys});
        // Only a target is given and no source state, so setting the integer is enough to change
        // pose, whichever one is playing.
        controller->AddTransition(
            {.to = state, .conditions = {{"Ugoki", engine::AnimatorConditionMode::Equals, pose->ugoki}}});
    }
    return controller;
}

std::vector<engine::TransformKey> Bob(float amount) {
    return {{0.0f, {1, 1, 1}}, {0.3f, {1.0f - amount / 2, 1.0f + amount, 1}}, {0.6f, {1, 1, 1}}};
}

GameObject* AddFigure(const std::string& name, GameObject* parent, Vector2 feet, float height,
                      const FigureLook& look) {
    // The pictures of people are drawn 100 wide to 120 tall.
    GameObject* figure = AddElement(name, parent, feet, {height * 100.0f / 120.0f, height});
    // Moves the reference point to the middle of the lower edge, so the position passed in is
    // where the feet stand and scaling leaves them on the ground.
    figure->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
    // Only the picture of the look is used here. The image takes no taps, so a figure never blocks
    // a button behind it.
    figure->AddComponent<engine::Image>(look.picture)->raycastTarget = false;
    return figure;
}

FigureLook DirectorLook() {
    return {.picture = art::people::FigureName("Entyo"),
            .clothes = Color::From255(120, 80, 50),
            .hair = Color::From255(230, 230, 230),
            .beard = true};
}

FigureLook PlayerLook() {
    return {.picture = art::people::FigureName("Player"),
            .clothes = Color::From255(70, 130, 210),
            .hair = Color::From255(60, 40, 30)};
}

FigureLook KanojyoLook() {
    // Shares the colours and long hair of row 20 but replaces the picture, so the girl has a
    // different one here than as a rescued person.
    FigureLook look = KyugoLook(20);
    look.picture = art::people::FigureName("Kanojyo");
    return look;
}

FigureLook KyugoLook(int nam) {
    constexpr Color kBrown = Color::From255(90, 56, 30);
    constexpr Color kBlack = Color::From255(30, 28, 30);
    constexpr Color kGrey = Color::From255(200, 200, 206);
    constexpr Color kBlond = Color::From255(230, 190, 90);
    struct Row {
        Color clothes;
        Color hair;
        bool longHair;
        bool beard;
    };
    // The row's position is the rescue number, so the order matters. Adding a person means
    // changing the array size and the upper limit of the clamp below as well.
    static constexpr std::array<Row, 21> kRows{{
        {Color::From255(40, 60, 130), kBlack, true, false},     // 0 high school girl
        {Color::From255(70, 74, 84), kBlack, false, false},     // 1 office worker
        {Color::From255(150, 110, 170), kGrey, true, false},    // 2 grandmother
        {Color::From255(210, 30, 40), kGrey, false, true},      // 3 Santa
        {Color::From255(230, 130, 30), kBrown, false, false},   // 4 prisoner
        {Color::From255(40, 80, 60), kBlack, false, false},     // 5 guard
        {Color::From255(90, 180, 240), kBrown, false, false},   // 6 boy
        {Color::From255(250, 170, 200), kBlond, false, false},  // 7 donut lover
        {Color::From255(30, 50, 90), kBrown, true, false},      // 8 middle school students
        {Color::From255(150, 100, 60), kBrown, false, false},   // 9 reindeer
        {Color::From255(246, 246, 246), kBlack, false, false},  // 10 chef
        {Color::From255(250, 210, 60), kBlack, false, false},   // 11 elementary school
        {Color::From255(120, 120, 200), kBrown, true, false},   // 12 broken-hearted girl
        {Color::From255(60, 170, 240), kBlack, false, false},   // 13 likes Twitter
        {Color::From255(200, 60, 150), kBlond, true, false},    // 14 likes Instagram
        {Color::From255(80, 140, 90), kBlack, false, false},    // 15 loves studying
        {Color::From255(250, 140, 170), kBrown, true, false},   // 16 couple girl
        {Color::From255(70, 110, 200), kBrown, false, false},   // 17 couple boy
        {Color::From255(170, 80, 60), kBrown, true, false},     // 18 aunt
        {Color::From255(240, 200, 110), kBlack, false, false},  // 19 likes potato chips
        {Color::From255(236, 120, 160), Color::From255(110, 60, 30), true, false},  // 20 the girl
    }};
    // Numbers out of range take the nearest end: -1 becomes 0 and 25 becomes 20. Row and picture
    // both use the clamped number, so they always belong together.
    const int number = std::clamp(nam, 0, 20);
    const Row& row = kRows[static_cast<std::size_t>(number)];
    return {.picture = art::people::RescuedFigureName(number),
            .clothes = row.clothes,
            .hair = row.hair,
            .longHair = row.longHair,
            .beard = row.beard};
}

Tutorial_Serifu_Manager* BuildSerifuBox(GameObject* holder, GameObject* canvas) {
    auto* box =
        GameObject::Create("Tutorial_Serifu_Manager", holder)->AddComponent<Tutorial_Serifu_Manager>();
    GameObject* panel = AddElement("Canvas_Serifu", canvas, {0, 0}, {640, 1136});
    box->_canvas = panel;

    // The feet stand at -400 + 125 - 10 = -285, ten units below the top of the box face. The frame
    // is added after the director and covers that overlap. PlaceSerifuBox repeats this sum for the
    // bottom place, so the two have to change together.
    GameObject* director = AddFigure("Entyo", panel, {kDirectorX, kBoxAt.y + kBoxSize.y / 2 - 10},
                                     kDirectorHeight, DirectorLook());
    auto* talk = director->AddComponent<engine::Animator>();
    talk->SetController(UgokiPoses(0, {{0}, {1, Bob(0.04f)}}));
    box->_entyoObj = director;
    box->_animator = talk;

    // The card is the frame; the face over it only takes the tap.
    GameObject* frame =
        AddCard("Serifu_Frame", panel, kBoxAt, kBoxSize + Vector2{8, 8}, kBoxFace)->gameObject();
    // Fully transparent but still the tap target, as large as the box face. The texts and the
    // marker are its children, so moving the frame carries them along.
    GameObject* face = AddImage("Btn_Serifu", frame, {0, 0}, kBoxSize, Color::clear())->gameObject();
    face->AddComponent<engine::Button>()->AddListener(box, "Btn_End");
    // The name fills 73 to 117 above the face's centre, and the line below it ends at 65, so the
    // two never overlap inside the half height of 125.
    box->_text_Name =
        AddLabel("Text_Name", face, {-20, 95}, {540, 44}, "", 28, kNameInk, engine::TextAnchor::MiddleLeft);
    engine::Text* line =
        AddLabel("Text_Serifu", face, {0, -20}, {550, 170}, "", 28, kLineInk, engine::TextAnchor::UpperLeft);
    box->_text_Serifu = line;
    GameObject* next = AddLabel("Next", face, {262, -98}, {40, 40}, "▼", 30, kNameInk)->gameObject();
    box->_nextObj = next;
    return box;
}

// Sets the panel's position instead of adding to it, so repeated calls don't stack. Frame and
// director move along as its children. Without a panel nothing happens.
void LiftClearOfBanner(Tutorial_Serifu_Manager& box) {
    if (GameObject* panel = box._canvas.get())
        panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, kBannerClearance});
}

}  // namespace scenes

namespace scenes {

void SpeakFromTheStage(Tutorial_Serifu_Manager& box) {
    // The box still switches its figure by line; the figure just draws nothing.
    if (GameObject* figure = box._entyoObj.get())
        if (auto* picture = figure->GetComponent<engine::Image>()) picture->SetEnabled(false);
}

// Moves the frame and the director within the panel and leaves the panel's own lift alone. It can
// be called again at any time, since each position is computed afresh and not from the last one.
// Without a panel it does nothing.
void PlaceSerifuBox(Tutorial_Serifu_Manager& box, SerifuPlace place, SerifuSide side) {
    GameObject* panel = box._canvas.get();
    if (!panel) return;
    // The frame is the panel's child named "Serifu_Frame"; the panel itself stays (it holds the tap
    // catcher of the whole screen).
    const float lift = panel->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    constexpr float kTopMargin = 30.0f;
    // The top place subtracts the lift so that the box ends at the same screen height either way:
    // 413 with no lift, or 313 plus a lift of 100. The bottom place keeps the lift, which is what
    // holds it above the banner.
    const float frameY =
        place == SerifuPlace::Bottom ? kBoxAt.y : 568.0f - kTopMargin - kBoxSize.y / 2 - lift;
    for (GameObject* child : panel->children())
        if (child->name() == "Serifu_Frame")
            child->GetComponent<engine::RectTransform>()->SetAnchoredPosition({kBoxAt.x, frameY});
    if (GameObject* director = box._entyoObj.get()) {
        auto* feet = director->GetComponent<engine::RectTransform>();
        // At the top the director hangs below the box, so the whole height is subtracted to reach
        // the feet: 413 - 125 - 220 = 68, with the head touching the face's lower edge at 288.
        const float height = feet->sizeDelta.y;
        const float y =
            place == SerifuPlace::Bottom ? frameY + kBoxSize.y / 2 - 10 : frameY - kBoxSize.y / 2 - height;
        const float x = side == SerifuSide::Left ? kDirectorX : -kDirectorX;
        feet->SetAnchoredPosition({x, y});
    }
}

// The areas are a snapshot of the current layout, so they have to be fetched again after the box
// is placed or lifted. Without a panel the list is empty.
std::vector<engine::Rect> SerifuBoxAreas(const Tutorial_Serifu_Manager& box) {
    std::vector<engine::Rect> areas;
    const GameObject* panel = box._canvas.get();
    if (!panel) return areas;
    for (const GameObject* child : panel->children()) {
        // Both names are those given in BuildSerifuBox. The texts and the marker lie inside the
        // frame, so its rectangle covers them.
        if (child->name() != "Serifu_Frame" && child->name() != "Entyo") continue;
        areas.push_back(child->GetComponent<engine::RectTransform>()->canvasRect());
    }
    return areas;
}

}  // namespace scenes
