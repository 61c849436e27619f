/*
 * Runs the tutorial steps in which the player has to press one particular control. SaveData's
 * Tyuto_Cnt is the shared position: Syoki_Set places the highlight and finger for it, and Btn_End
 * carries out the press for it and, in most steps, raises it. After a press, control goes back to
 * Tutorial_Manager when a spoken line follows in the same scene, straight to Syoki_Set when
 * another button follows, or to the next scene, which picks up the saved count.
 */
#include "story/Tutorial_Btn_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/SaveData.h"
#include "story/Tutorial_Manager.h"
#include "zoo/BtnMenu_Manager.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/TansakuEria_Manager.h"
#include "zoo/lab/Capsule_Manager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Ice_Open_Manager.h"
#include "zoo/lab/Labo_Manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace {

constexpr int kFirstIce = 110;  // thawed when the storage holds nothing at all

// Each row is count, size, centre position and, where false, no finger; y grows upwards. Count 15
// has no row because Syoki_Set presses that step itself.
constexpr std::array<Tutorial_Btn_Manager::Highlight, 11> kHighlights{{
    {1, {100, 100}, {50, -407}},
    {4, {100, 100}, {-50, -407}},
    {5, {250, 200}, {0, 48}},
    {7, {500, 150}, {0, 268}},
    // Another free trip from the menu: the exploration button, framed whole.
    {11, {250, 200}, {0, 48}},
    {12, {300, 200}, {-160, 255}},
    {13, {300, 100}, {0, 445}},
    {14, {100, 100}, {-208, 245}},
    {16, {400, 600}, {0, -153}, false},
    {17, {100, 100}, {-265, 486}},
    {18, {100, 100}, {50, -407}},
}};

}  // namespace

// Returns a pointer into the constant table, so it stays valid, or null for a count without a row.
const Tutorial_Btn_Manager::Highlight* Tutorial_Btn_Manager::HighlightFor(int count) {
    for (const Highlight& highlight : kHighlights) {
        if (highlight.count == count) return &highlight;
    }
    return nullptr;
}

void Tutorial_Btn_Manager::Methods(engine::MethodTable<Tutorial_Btn_Manager>& table) {
    table.Bind("Btn_End", &Tutorial_Btn_Manager::Btn_End);
    table.Require("_tutorial_Manager", &Tutorial_Btn_Manager::_tutorial_Manager);
    table.Require("_canvas_Serifu", &Tutorial_Btn_Manager::_canvas_Serifu);
    table.Require("_canvas", &Tutorial_Btn_Manager::_canvas);
    table.Require("_yubiObj", &Tutorial_Btn_Manager::_yubiObj);
    table.Require("_btnRect", &Tutorial_Btn_Manager::_btnRect);
}

void Tutorial_Btn_Manager::Awake() {
    _canvas->SetActive(false);
}

// The screen a step presses on, or null (logged) when this scene does not set it: the step then
// stays where it is instead of moving the tutorial on past a press that did nothing.
template <class T>
T* Tutorial_Btn_Manager::StepTarget(const engine::Ref<T>& target, std::string_view field) const {
    if (!target) {
        engine::Log::Error(
            fmt::format("Tutorial_Btn_Manager: step {} needs {}, which this scene does not set",
                        SaveData::Instance().Tyuto_Cnt, field));
    }
    return target.get();
}

// The tip goes to the right edge if the drawing still fits on the canvas. For count 7 the edge is
// 0 + 500 / 2 = 250: a reach of 60 ends at 310 and fits, giving (250, 268). A reach of 100 would
// end at 350, so x becomes 320 - 100 = 220 and, with a rise of 50, y becomes 268 - 75 - 50 - 4 =
// 139, which leaves the drawing's top 4 below the highlight.
engine::Vector2 Tutorial_Btn_Manager::FingerFor(const Highlight& highlight, float reach, float rise) {
    constexpr float kCanvasHalfWidth = 320.0f;
    constexpr float kGap = 4.0f;
    const float edge = highlight.position.x + highlight.size.x / 2.0f;
    if (edge + reach <= kCanvasHalfWidth) return {edge, highlight.position.y};
    return {kCanvasHalfWidth - reach, highlight.position.y - highlight.size.y / 2.0f - rise - kGap};
}

void Tutorial_Btn_Manager::Syoki_Set() {
    _canvas_Serifu->SetActive(false);
    _canvas->SetActive(true);
    // Turned on before the table is consulted, so that a finger hidden by step 16 comes back for a
    // count without a row.
    _yubiObj->SetActive(true);
    const int count = SaveData::Instance().Tyuto_Cnt;
    if (const Highlight* highlight = HighlightFor(count)) {
        _btnRect->sizeDelta = highlight->size;
        _btnRect->SetAnchoredPosition(highlight->position);
        _yubiObj->SetActive(highlight->finger);
    }
    // The finger is placed from the rectangle's current values rather than from the table row, so
    // this also works when the count has no row and the rectangle keeps its previous place.
    if (auto* finger = _yubiObj->GetComponent<engine::RectTransform>())
        finger->SetAnchoredPosition(
            FingerFor({count, _btnRect->sizeDelta, _btnRect->anchoredPosition()}, _yubiReach, _yubiRise));
    // The capsule opens at once; the player only closes the opening screen.
    if (count == 15) {
        // Btn_End raises the count from 15 to 16 and calls Syoki_Set again, so this nested call
        // lays out step 16 before the outer one returns. The count no longer being 15 is what ends
        // the recursion.
        Capsule_Manager* capsules = StepTarget(_capsule_Manager, "_capsule_Manager");
        if (!capsules) return;
        capsules->Tyuto_Set();
        Btn_End();
    }
}

void Tutorial_Btn_Manager::Btn_End() {
    // A reference into the save: each increment below changes the saved position itself.
    int& count = SaveData::Instance().Tyuto_Cnt;
    // The opening screen closes only once the first animal has come out for the player to see.
    if (count == 16 && _ice_Open_Manager && _ice_Open_Manager->Presenting()) return;
    // Each case looks up its screen before it hides the canvas or touches the count, so a missing
    // screen leaves the step as it was.
    switch (count) {
        case 1:
        case 18:
        case 4: {
            Canvas_Scroll* map = StepTarget(_canvas_Scroll, "_canvas_Scroll");
            if (!map) return;
            _canvas->SetActive(false);
            // The argument depends on the count, so the call has to come before the increment:
            // step 4 scrolls with 0, steps 1 and 18 with 1.
            map->Btn_Scroll(count == 4 ? 0 : 1);
            ++count;
            Tutorial_Syoki_Set();
            break;
        }
        case 5: {
            BtnMenu_Manager* menu = StepTarget(_btnMenu_Manager, "_btnMenu_Manager");
            if (!menu) return;
            _canvas->SetActive(false);
            menu->Btn_Tansaku();
            ++count;
            Tutorial_Syoki_Set();
            break;
        }
        case 7:
        case 11: {
            TansakuEria_Manager* chooser = StepTarget(_tansakuEria_Manager, "_tansakuEria_Manager");
            if (!chooser) return;
            _canvas->SetActive(false);
            // Step 11 keeps its count, so the trip can be repeated: back in the zoo, StepFor
            // offers it again while the storage is empty and moves on to row 12 once there is ice.
            // Step 7 becomes 8, the first count with a line in the Tansaku scene, before the
            // chooser is called.
            if (count == 7) ++count;
            chooser->Btn_Haikei(0);
            break;
        }
        case 12: {
            BtnMenu_Manager* menu = StepTarget(_btnMenu_Manager, "_btnMenu_Manager");
            if (!menu) return;
            _canvas->SetActive(false);
            // The Labo scene's lines begin at count 13, so the count moves on before the
            // laboratory is asked for.
            ++count;
            menu->Btn_Labo();
            break;
        }
        case 13: {
            Labo_Manager* labo = StepTarget(_labo_Manager, "_labo_Manager");
            if (!labo) return;
            _canvas->SetActive(false);
            labo->Btn_Hokanko();
            ++count;
            // Step 14 is another button with no line before it, so the highlight is set directly;
            // StepFor has nothing for Labo at 14.
            Syoki_Set();
            break;
        }
        case 14: {
            // Both screens are looked up before either is used, so the ice is not thawed unless
            // the storage can be closed too.
            Hokanko_Manager* storage = StepTarget(_hokanko_Manager, "_hokanko_Manager");
            Capsule_Manager* capsules = StepTarget(_capsule_Manager, "_capsule_Manager");
            if (!storage || !capsules) return;
            _canvas->SetActive(false);
            ++count;
            Thaw_First_Ice(*capsules);
            storage->Btn_Exit();
            Tutorial_Syoki_Set();
            break;
        }
        case 15:
            _canvas->SetActive(false);
            ++count;
            // Step 16 follows without a line, as 14 does after 13.
            Syoki_Set();
            break;
        case 16: {
            Ice_Open_Manager* opening = StepTarget(_ice_Open_Manager, "_ice_Open_Manager");
            if (!opening) return;
            _canvas->SetActive(false);
            ++count;
            opening->Btn_Exit();
            Tutorial_Syoki_Set();
            break;
        }
        case 17: {
            Labo_Manager* labo = StepTarget(_labo_Manager, "_labo_Manager");
            if (!labo) return;
            _canvas->SetActive(false);
            // Count 18 has no step in Labo; the zoo's StepFor answers it with a button step, so
            // nothing more is opened here.
            ++count;
            labo->Btn_Exit();
            break;
        }
        default:
            _canvas->SetActive(false);
            break;
    }
}

// The first stored ice goes into a capsule; it leaves the storage only once a capsule has taken it,
// so none is lost when every capsule is busy.
void Tutorial_Btn_Manager::Thaw_First_Ice(Capsule_Manager& capsules) {
    // With a storage of {7, 9}, ice 7 is offered to the capsules and {9} remains if one takes it.
    // An empty storage offers kFirstIce instead, and then there is nothing to erase.
    std::vector<int>& storage = SaveData::Instance().Mirelund_Box;
    const int ice = storage.empty() ? kFirstIce : storage.front();
    if (!capsules.Capsule_Set(ice)) {
        engine::Log::Warning("チュートリアル：空きカプセルがないので氷は保管庫に残します");
        return;
    }
    if (!storage.empty()) storage.erase(storage.begin());
}

void Tutorial_Btn_Manager::Tutorial_Syoki_Set() {
    _tutorial_Manager->Syoki_Set();
}
