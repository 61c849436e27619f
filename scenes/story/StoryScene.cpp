#include "scenes/story/StoryScene.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "story/Story_Manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBack = Color::From255(18, 20, 34);
constexpr Color kFrame = Color::From255(230, 220, 196);
constexpr Color kInk = Color::From255(236, 236, 244);
constexpr Color kExit = Color::From255(90, 160, 220);
constexpr Vector2 kPictureAt{0, 190};
constexpr Vector2 kPictureSize{560, 560};

// What each chapter's picture shows: the memory's colour, its sign, and who is in it.
struct Chapter {
    Color sky;
    const char* sign;
    bool player;
    bool girl;
};
constexpr std::array<Chapter, Story_Manager::kChapters> kChapters{{
    {Color::From255(60, 70, 100), "?", true, false},     // waking without memory
    {Color::From255(170, 210, 240), "❄", false, false},  // the frozen world
    {Color::From255(120, 190, 230), "☃", false, false},  // the animals in ice
    {Color::From255(240, 150, 80), "☀", false, false},   // the broadcast about warming
    {Color::From255(250, 200, 210), "♥", false, true},   // a girl who loved zoos
    {Color::From255(150, 120, 90), "▣", true, false},    // the box in the pocket
    {Color::From255(40, 30, 70), "☄", false, false},     // the broadcast about an asteroid
    {Color::From255(200, 120, 150), "♥", true, true},    // the promise to protect her
    {Color::From255(250, 230, 170), "◎", false, false},  // the ring in the box
    {Color::From255(110, 200, 220), "☾", true, true},    // the cold-sleep programme
    {Color::From255(230, 170, 220), "★", false, true},   // her wish to be found
    {Color::From255(250, 190, 90), "★", true, false},    // the resolve to find her
}};

GameObject* AddChapterPicture(GameObject* frame, int index, const Chapter& chapter) {
    GameObject* picture =
        AddImage(fmt::format("Story_{}", index), frame, {0, 0}, kPictureSize - Vector2{20, 20}, chapter.sky)
            ->gameObject();
    AddLabel("Sign", picture, {0, 110}, {300, 260}, chapter.sign, 200, Color::From255(255, 255, 255, 220));
    // The chapter's number on a tab of the frame's colour, so that it reads on dark and light skies.
    GameObject* tab = AddImage("No_Tab", picture, {-225, 235}, {70, 50}, kFrame)->gameObject();
    AddLabel("No", tab, {0, 0}, {70, 50}, fmt::format("{}", index + 1), 34, Color::From255(20, 20, 30));
    const float feet = -250.0f;
    if (chapter.player) AddFigure("Player", picture, {chapter.girl ? -70.0f : 0.0f, feet}, 240, PlayerLook());
    if (chapter.girl)
        AddFigure("Kanojyo", picture, {chapter.player ? 70.0f : 0.0f, feet}, 220, KanojyoLook());
    return picture;
}

}  // namespace

void BuildStoryScene(engine::Scene& /*scene*/) {
    GameObject* canvas = AddStoryCanvas(kBack);
    auto* story = GameObject::Create("Story_Manager")->AddComponent<Story_Manager>();
    GameObject* frame = AddImage("Story_Frame", canvas, kPictureAt, kPictureSize, kFrame)->gameObject();
    for (int i = 0; i < Story_Manager::kChapters; ++i)
        story->_storyObj.emplace_back(AddChapterPicture(frame, i, kChapters[static_cast<std::size_t>(i)]));
    engine::Text* text = AddLabel("Text_Story", canvas, {0, -250}, {560, 260}, "", 32, kInk);
    text->resizeTextForBestFit = true;
    story->_text = text;
    story->_nextObj = AddLabel("Next", canvas, {270, -360}, {40, 40}, "▼", 28, kInk)->gameObject();
    engine::Button* exit = AddCloseButton("Btn_Exit", canvas, {0, -470}, {300, 96}, kExit, 36);
    exit->AddListener(story, "Btn_Exit");
    story->_btnObj = exit->gameObject();
}

}  // namespace scenes
