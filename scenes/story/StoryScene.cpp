/*
 * Lays out the story screen: a framed chapter picture above its text, with a marker and a close
 * button below. All chapter pictures are built up front, stacked on one spot, and handed to
 * Story_Manager together with the text, marker and button it works with.
 */
#include "scenes/story/StoryScene.h"

#include <fmt/format.h>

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
constexpr Color kExit = kCloseFace;
constexpr Vector2 kPictureAt{0, 190};
constexpr Vector2 kPictureSize{560, 560};

// A chapter's picture, the memory it tells, with its number on a tab of the frame's colour so that
// it reads on dark and light skies.
GameObject* AddChapterPicture(GameObject* frame, int index) {
    // The picture is 20 smaller than the frame each way, which leaves a border of 10 on every
    // side.
    GameObject* picture =
        AddElement(fmt::format("Story_{}", index), frame, {0, 0}, kPictureSize - Vector2{20, 20});
    picture->AddComponent<engine::Image>(fmt::format("Story/{}", index))->raycastTarget = false;
    // The tab sits 10 units inside the picture's upper left corner. Its number counts from 1 while
    // object and picture names count from 0: index 0 loads "Story/0" and reads "1".
    GameObject* tab = AddImage("No_Tab", picture, {-225, 235}, {70, 50}, kFrame)->gameObject();
    AddLabel("No", tab, {0, 0}, {70, 50}, fmt::format("{}", index + 1), 34, Color::From255(20, 20, 30));
    return picture;
}

}  // namespace

void BuildStoryScene(engine::Scene& /*scene*/) {
    GameObject* canvas = AddStoryCanvas(kBack);
    auto* story = GameObject::Create("Story_Manager")->AddComponent<Story_Manager>();
    GameObject* frame = AddImage("Story_Frame", canvas, kPictureAt, kPictureSize, kFrame)->gameObject();
    // Pushed in chapter order, so an entry's position in the list is its chapter index.
    for (int i = 0; i < Story_Manager::kChapters; ++i)
        story->_storyObj.emplace_back(AddChapterPicture(frame, i));
    engine::Text* text = AddLabel("Text_Story", canvas, {0, -250}, {560, 260}, "", 32, kInk);
    // Chapters differ in length; a long one shrinks to stay within the 560 by 260 area.
    text->resizeTextForBestFit = true;
    story->_text = text;
    story->_nextObj = AddLabel("Next", canvas, {270, -360}, {40, 40}, "▼", 28, kInk)->gameObject();
    engine::Button* exit = AddCloseButton("Btn_Exit", canvas, {0, -470}, {300, 96}, kExit, 36);
    // The listener is bound by method name, so the string has to match the method in
    // Story_Manager.
    exit->AddListener(story, "Btn_Exit");
    story->_btnObj = exit->gameObject();
}

}  // namespace scenes
