#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine
class Character_Message_Manager;
class Tutorial_Serifu_Manager;

// What the story scenes and the screens with a speaker box share: the "Ugoki" poses of figures,
// the figures themselves drawn from plain shapes, and the speaker box.
namespace scenes {

// The one canvas of a story scene over a plain background, with the audio service a scene started
// on its own (a test, a screenshot) would lack.
engine::GameObject* AddStoryCanvas(engine::Color background);

// A button captioned "Close" (Language_Btn row 2) in the player's language.
engine::Button* AddCloseButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                               engine::Vector2 size, engine::Color face, int fontSize = 32);

// The portraits the story's messages ask a message box for, beside those it has: 6 and 7 the
// director after a repayment, 8 the girl, 9 the ending question.
void AddStoryPortraits(Character_Message_Manager& box);

// One state per "Ugoki" value, entered whenever the parameter equals that value.
struct UgokiPose {
    int ugoki;
    std::vector<engine::TransformKey> scaleKeys{};
    float length = 0.6f;
    bool loop = true;
};
std::shared_ptr<engine::AnimatorController> UgokiPoses(int start, const std::vector<UgokiPose>& poses);

// A gentle up-and-down of the scale: talking, walking.
std::vector<engine::TransformKey> Bob(float amount);

// How a person looks: the picture that draws them standing, and the colours of their clothes, hair
// and skin for what is still made of plain shapes.
struct FigureLook {
    std::string picture;
    engine::Color clothes;
    engine::Color hair;
    engine::Color skin = engine::Color::From255(246, 212, 180);
    bool longHair = false;
    bool beard = false;
};
// A standing figure of `height` UI units with its feet at the element's bottom, drawn by the look's
// picture; the element is the figure (pivot at the feet), so scaling it bobs the figure on its feet.
engine::GameObject* AddFigure(const std::string& name, engine::GameObject* parent, engine::Vector2 feet,
                              float height, const FigureLook& look);
// The zoo director and the player, as every screen draws them.
FigureLook DirectorLook();
FigureLook PlayerLook();
FigureLook KanojyoLook();
// Each of the 21 people who can be rescued, by rescue number (20 is the girl).
FigureLook KyugoLook(int nam);

// The speaker box on `canvas`: the panel (a button over its whole face), the name, the typed line,
// the next marker and the director beside it, hidden until a line opens. The component sits on an
// object of its own under `holder`, so hiding the panel never stops its typing.
Tutorial_Serifu_Manager* BuildSerifuBox(engine::GameObject* holder, engine::GameObject* canvas);
// The zoo's banner covers the bottom of the screen: a speaker box shown in the zoo stands above it.
inline constexpr float kBannerClearance = 100.0f;  // the height of the zoo's banner
void LiftClearOfBanner(Tutorial_Serifu_Manager& box);
// For a scene whose director already stands on its stage (the opening): the box shows no second
// director beside it, only the one who speaks there.
void SpeakFromTheStage(Tutorial_Serifu_Manager& box);
// Where a speaker box stands: at the bottom with the director above it, or at the top of the screen
// with the director below it, for a line about something at the bottom; the director on its left or
// its right.
enum class SerifuPlace { Bottom, Top };
enum class SerifuSide { Left, Right };
void PlaceSerifuBox(Tutorial_Serifu_Manager& box, SerifuPlace place, SerifuSide side = SerifuSide::Left);
// What the box covers on the canvas where it stands now: its frame and the director beside it.
std::vector<engine::Rect> SerifuBoxAreas(const Tutorial_Serifu_Manager& box);

}  // namespace scenes
