/*
 * Builds the ending: a photo, a dimming band, the rolling credits and a screen-wide hold button,
 * all on one canvas and wired to Ending_Manager. The order of creation is the drawing order, so
 * the credits stand over the dimmed photo and the button over everything. BuildRoll lays the
 * credits out on one tall element, and only that element has to move. AddRescueRows fills its
 * middle with a row for each entry of Kyugo_List.
 */
#include "scenes/story/EndingScene.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Cr_Set.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "scenes/SceneUi.h"
#include "scenes/story/StoryParts.h"
#include "story/Ending_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Word_UI.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBack = Color::From255(10, 12, 22);
constexpr Color kBand = Color::From255(0, 0, 0, 150);
constexpr Vector2 kPhotoSize{600.0f, 1000.0f};
constexpr Color kInk = Color::From255(244, 240, 230);
constexpr Color kHeaderInk = Color::From255(250, 200, 120);
// The roll starts just below the screen and ends at 5151, when its last row stands in the upper
// half of the screen.
constexpr float kRollStart = -700.0f;
// Row n is centred at -820 - 180 * n, so row 2 is at -1180.
constexpr float kRescueRowsTop = -820.0f;
constexpr float kRescueRowStep = 180.0f;
// The heart is 200 units tall, so its top is at -4800. Rescue row 21 is centred at -4600 and ends
// at -4675, so 22 rows fit; one more would run into the heart. When the roll stands at 5151 the
// heart is at 5151 - 4900 = 251.
constexpr float kLastRowY = -4900.0f;

void AddRescueRows(GameObject* roll) {
    auto* rows = roll->AddComponent<Cr_Set>();
    const int language = SaveData::Instance().My_Language;
    int line = 0;
    for (const int nam : My_Date_Constants::Stage_Date::Kyugo_List) {
        const float y = kRescueRowsTop - kRescueRowStep * static_cast<float>(line++);
        GameObject* row = AddElement(fmt::format("Cr_{}", nam), roll, {0, y}, {560, 150});
        AddFigure("Kyugo", row, {-170, -70}, 140, KyugoLook(nam));
        AddLabel("Name", row, {70, 0}, {340, 120}, Language_Other::Kyugo_Name(nam, language), 32, kInk,
                 engine::TextAnchor::MiddleLeft);
        // The two lists run in parallel: entry i of _hai is the number of the one shown by entry i
        // of _obj, so both must grow together.
        rows->_obj.emplace_back(row);
        rows->_hai.push_back(nam);
    }
}

GameObject* BuildRoll(GameObject* canvas) {
    // The title's top starts at -700 + 60 = -640, which is 72 units below the screen's lower edge
    // at -568.
    GameObject* roll = AddElement("Ending_Roll", canvas, {0, kRollStart}, {640, 100});
    AddTitle("Title", roll, {0, 0}, {600, 120}, "Mirelund", 64, kInk);
    AddLabel("UI_9", roll, {0, -220}, {560, 60}, "Production", 34, kHeaderInk)
        ->gameObject()
        ->AddComponent<Word_UI>();
    AddLabel("Team", roll, {0, -290}, {560, 60}, "Mirelund", 32, kInk);
    AddLabel("UI_10", roll, {0, -440}, {560, 60}, "Material", 34, kHeaderInk)
        ->gameObject()
        ->AddComponent<Word_UI>();
    AddLabel("Sozai", roll, {0, -510}, {560, 60}, "♪  ❄  ☃", 32, kInk);
    AddRescueRows(roll);
    AddLabel("End", roll, {0, kLastRowY}, {400, 200}, "♥", 140, Color::From255(250, 120, 150));
    return roll;
}

}  // namespace

void BuildEndingScene(engine::Scene& /*scene*/) {
    GameObject* canvas = AddStoryCanvas(kBack);
    auto* ending = GameObject::Create("Ending_Manager")->AddComponent<Ending_Manager>();
    ending->_syashin =
        AddElement("Syashin", canvas, {0, 0}, kPhotoSize)->AddComponent<engine::Image>("Syashin/❄");
    // The second photo is passed by name alone; the one image built above starts with the first.
    ending->_syashin_change = "Syashin/♥";
    // The credits read over the whole screen dimmed, the photo frame and all.
    AddImage("Band", canvas, {0, 0}, {640, 1136}, kBand);
    ending->_endingObj = BuildRoll(canvas);

    // The whole screen is the button the player holds.
    GameObject* hold = AddImage("Btn_Ending", canvas, {0, 0}, {640, 1136}, Color::clear())->gameObject();
    auto* trigger = hold->AddComponent<engine::EventTrigger>();
    // Press and release are separate events, so the manager learns both when a hold begins and
    // when it ends.
    trigger->Add(engine::EventTriggerType::PointerDown, ending, "Btn_Enter");
    trigger->Add(engine::EventTriggerType::PointerUp, ending, "Btn_Exit");
    ending->_btnObj = hold;
}

}  // namespace scenes
