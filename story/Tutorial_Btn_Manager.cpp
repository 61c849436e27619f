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

namespace {

constexpr int kFirstIce = 110;  // thawed when the storage holds nothing at all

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

const Tutorial_Btn_Manager::Highlight* Tutorial_Btn_Manager::HighlightFor(int count) {
    for (const Highlight& highlight : kHighlights) {
        if (highlight.count == count) return &highlight;
    }
    return nullptr;
}

void Tutorial_Btn_Manager::Methods(engine::MethodTable<Tutorial_Btn_Manager>& table) {
    table.Bind("Btn_End", &Tutorial_Btn_Manager::Btn_End);
}

void Tutorial_Btn_Manager::Awake() {
    Show(_canvas.get(), false);
}

void Tutorial_Btn_Manager::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Vector2 Tutorial_Btn_Manager::FingerFor(const Highlight& highlight, float reach, float rise) {
    constexpr float kCanvasHalfWidth = 320.0f;
    constexpr float kGap = 4.0f;
    const float edge = highlight.position.x + highlight.size.x / 2.0f;
    if (edge + reach <= kCanvasHalfWidth) return {edge, highlight.position.y};
    return {kCanvasHalfWidth - reach, highlight.position.y - highlight.size.y / 2.0f - rise - kGap};
}

void Tutorial_Btn_Manager::Syoki_Set() {
    Show(_canvas_Serifu.get(), false);
    Show(_canvas.get(), true);
    Show(_yubiObj.get(), true);
    const int count = SaveData::Instance().Tyuto_Cnt;
    if (const Highlight* highlight = HighlightFor(count); highlight && _btnRect) {
        _btnRect->sizeDelta = highlight->size;
        _btnRect->SetAnchoredPosition(highlight->position);
        Show(_yubiObj.get(), highlight->finger);
    }
    if (_yubiObj && _btnRect) {
        if (auto* finger = _yubiObj->GetComponent<engine::RectTransform>())
            finger->SetAnchoredPosition(
                FingerFor({count, _btnRect->sizeDelta, _btnRect->anchoredPosition()}, _yubiReach, _yubiRise));
    }
    // The capsule opens at once; the player only closes the opening screen.
    if (count == 15) {
        if (_capsule_Manager) _capsule_Manager->Tyuto_Set();
        Btn_End();
    }
}

void Tutorial_Btn_Manager::Btn_End() {
    int& count = SaveData::Instance().Tyuto_Cnt;
    // The opening screen closes only once the first animal has come out for the player to see.
    if (count == 16 && _ice_Open_Manager && _ice_Open_Manager->Presenting()) return;
    Show(_canvas.get(), false);
    switch (count) {
        case 1:
        case 18:
            if (_canvas_Scroll) _canvas_Scroll->Btn_Scroll(1);
            ++count;
            Tutorial_Syoki_Set();
            break;
        case 4:
            if (_canvas_Scroll) _canvas_Scroll->Btn_Scroll(0);
            ++count;
            Tutorial_Syoki_Set();
            break;
        case 5:
            if (_btnMenu_Manager) _btnMenu_Manager->Btn_Tansaku();
            ++count;
            Tutorial_Syoki_Set();
            break;
        case 7:
            ++count;
            if (_tansakuEria_Manager) _tansakuEria_Manager->Btn_Haikei(0);
            break;
        case 11:
            if (_tansakuEria_Manager) _tansakuEria_Manager->Btn_Haikei(0);
            break;
        case 12:
            ++count;
            if (_btnMenu_Manager) _btnMenu_Manager->Btn_Labo();
            break;
        case 13:
            if (_labo_Manager) _labo_Manager->Btn_Hokanko();
            ++count;
            Syoki_Set();
            break;
        case 14:
            ++count;
            Thaw_First_Ice();
            if (_hokanko_Manager) _hokanko_Manager->Btn_Exit();
            Tutorial_Syoki_Set();
            break;
        case 15:
            ++count;
            Syoki_Set();
            break;
        case 16:
            ++count;
            if (_ice_Open_Manager) _ice_Open_Manager->Btn_Exit();
            Tutorial_Syoki_Set();
            break;
        case 17:
            ++count;
            if (_labo_Manager) _labo_Manager->Btn_Exit();
            break;
        default:
            break;
    }
}

// The first stored ice goes into a capsule; it leaves the storage only once a capsule has taken it,
// so none is lost when every capsule is busy.
void Tutorial_Btn_Manager::Thaw_First_Ice() {
    std::vector<int>& storage = SaveData::Instance().Mirelund_Box;
    const int ice = storage.empty() ? kFirstIce : storage.front();
    if (!_capsule_Manager) return;
    if (!_capsule_Manager->Capsule_Set(ice)) {
        engine::Log::Warning("チュートリアル：空きカプセルがないので氷は保管庫に残します");
        return;
    }
    if (!storage.empty()) storage.erase(storage.begin());
}

void Tutorial_Btn_Manager::Tutorial_Syoki_Set() {
    if (_tutorial_Manager) _tutorial_Manager->Syoki_Set();
}
