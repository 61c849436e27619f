#include "zoo/lab/Capsule_Manager.h"

#include <fmt/format.h>

#include <span>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/MyFunction.h"
#include "foundation/SaveData.h"
#include "services/AdMobManager.h"
#include "stage/Ad_Serifu_Mangaer.h"
#include "stage/Mirelund_Move.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"
#include "zoo/lab/Ice_Open_Manager.h"
#include "zoo/lab/Labo_Btn_Sound.h"

namespace {

using My_Date_Constants::Game_Date;

// Which animals a kind of ice holds: its area, the number of its first animal and the weight of
// each animal from there on (the rare one weighs least).
struct Kind_Row {
    // The ice number rounded down to a multiple of ten, the form in which RowOf compares it.
    int kind;
    int stg;
    int first;
    // A view that owns nothing; the weights stay in the Game_Date tables. Its length also sets how
    // many animals the kind can yield.
    std::span<const int> weights;
};

// A kind does not have to match a pen. In area 2 the kinds 220, 230 and 240 start at animals 5, 7
// and 8 and so divide one pen, and in area 3 kind 280 starts at 0 and 290 at 1. The number of
// weights must therefore fit the gap to the next kind.
constexpr std::array<Kind_Row, 23> kKinds{{
    {110, 0, 0, Game_Date::Zoo_Rearit_110},  {120, 0, 5, Game_Date::Zoo_Rearit_120},
    {130, 0, 10, Game_Date::Zoo_Rearit_130}, {140, 0, 15, Game_Date::Zoo_Rearit_140},
    {150, 0, 20, Game_Date::Zoo_Rearit_150}, {160, 1, 0, Game_Date::Zoo_Rearit_160},
    {170, 1, 5, Game_Date::Zoo_Rearit_170},  {180, 1, 10, Game_Date::Zoo_Rearit_180},
    {190, 1, 15, Game_Date::Zoo_Rearit_190}, {200, 1, 20, Game_Date::Zoo_Rearit_200},
    {210, 2, 0, Game_Date::Zoo_Rearit_210},  {220, 2, 5, Game_Date::Zoo_Rearit_220},
    {230, 2, 7, Game_Date::Zoo_Rearit_230},  {240, 2, 8, Game_Date::Zoo_Rearit_240},
    {250, 2, 10, Game_Date::Zoo_Rearit_250}, {260, 2, 15, Game_Date::Zoo_Rearit_260},
    {270, 2, 20, Game_Date::Zoo_Rearit_270}, {280, 3, 0, Game_Date::Zoo_Rearit_280},
    {290, 3, 1, Game_Date::Zoo_Rearit_290},  {300, 3, 5, Game_Date::Zoo_Rearit_300},
    {310, 3, 10, Game_Date::Zoo_Rearit_310}, {320, 3, 15, Game_Date::Zoo_Rearit_320},
    {330, 3, 20, Game_Date::Zoo_Rearit_330},
}};

constexpr int kNoticePortrait = 6;

// The last digit plays no part in the choice: ice 237 uses the row of kind 230. Null means that no
// kind covers the number.
const Kind_Row* RowOf(int zoo_nam) {
    const int kind = (zoo_nam / 10) * 10;
    for (const Kind_Row& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// A negative value turns into a huge index, so a single comparison with a list's size rejects it
// as well.
std::size_t At(int hai) {
    return static_cast<std::size_t>(hai);
}

// The lists filled by the scene may be shorter than the number of slots. A missing entry and an
// unset reference both give null, and callers then leave that part out.
template <typename T>
T* Get(const std::vector<engine::Ref<T>>& list, int hai) {
    return At(hai) < list.size() ? list[At(hai)].get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Capsule_Manager::Methods(engine::MethodTable<Capsule_Manager>& table) {
    table.Bind("Btn_Capsule", &Capsule_Manager::Btn_Capsule);
    table.Bind("Message_Close", &Capsule_Manager::Message_Close);
    table.Bind("Message_Kaitou", &Capsule_Manager::Message_Kaitou);
    table.Bind("Message_Exit", &Capsule_Manager::Message_Exit);
    table.Bind("Ad_Move_End", &Capsule_Manager::Ad_Move_End);
    table.Require("_ad_Serifu_Mangaer", &Capsule_Manager::_ad_Serifu_Mangaer);
    table.Require("_ice_Open_Manager", &Capsule_Manager::_ice_Open_Manager);
}

void Capsule_Manager::Start() {
    engine::GameObject* facade = engine::GameObject::FindWithTag(AdMobManager::kTag);
    _adMobManager = facade ? facade->GetComponent<AdMobManager>() : nullptr;
    if (!_adMobManager) engine::Log::Warning("Capsule_Manager: no AdMobManager, no video can be offered");
    // Redrawing each slot also restores its thaw duration, which Update needs for ice that was
    // already thawing when the scene opened.
    for (int hai = 0; hai < static_cast<int>(_btn_capsule_Obj.size()) && hai < kSlots; ++hai)
        capsule_Syoki(hai);
    Show(_particleOpenObj, false);
}

bool Capsule_Manager::IsSlot(int hai) const {
    if (hai >= 0 && hai < kSlots) return true;
    engine::Log::Warning(fmt::format("Capsule_Manager: no capsule {}", hai));
    return false;
}

// Draws an animal by weight. Each index is put into the lots as many times as its weight, so
// weights 3 and 1 give 0, 0, 0, 1 and the second animal has one chance in four. The weights need
// no fixed sum. Ice of an unknown kind is logged and gives no pick, which makes capsule_Open leave
// the slot alone.
std::optional<Capsule_Manager::Zoo_Pick> Capsule_Manager::Zoo_Chusen(int zoo_nam) {
    const Kind_Row* row = RowOf(zoo_nam);
    if (!row) {
        engine::Log::Error(fmt::format("氷の解凍キャラが出現できない{}", (zoo_nam / 10) * 10));
        return std::nullopt;
    }
    std::vector<int> lots;
    for (std::size_t i = 0; i < row->weights.size(); ++i)
        lots.insert(lots.end(), static_cast<std::size_t>(row->weights[i]), static_cast<int>(i));
    const int drawn = lots[At(engine::Random::Range(0, static_cast<int>(lots.size())))];
    // The draw is relative to the row: index 1 in a kind that starts at animal 5 is animal 6.
    return Zoo_Pick{row->stg, row->first + drawn};
}

// Gives the first animal of the kind without a draw, so the answer for the same ice does not
// change. Unknown ice gives nothing and is not logged.
std::optional<Capsule_Manager::Zoo_Pick> Capsule_Manager::Zoo_First(int zoo_nam) {
    const Kind_Row* row = RowOf(zoo_nam);
    if (!row) return std::nullopt;
    return Zoo_Pick{row->stg, row->first};
}

int Capsule_Manager::Kaitou_Time_Of(int zoo_nam) {
    const int index = (zoo_nam - SaveData::kFirstIceNumber) / 10;
    // The lower bound needs a test of its own, because integer division rounds toward zero: a
    // number 5 below the first would give index 0 and pass as valid.
    if (zoo_nam < SaveData::kFirstIceNumber || At(index) >= Game_Date::Kaitou_Time.size()) {
        engine::Log::Error(
            fmt::format("Capsule_Manager: ice {} has no thaw time, it is done at once", zoo_nam));
        // With a duration of 0, Update finishes the thaw once one whole second has passed.
        return 0;
    }
    return Game_Date::Kaitou_Time[At(index)];
}

std::string Capsule_Manager::Time_Text(std::int64_t remaining) {
    const auto [seconds, minutes, hours] = MyFunction::TimeSecond_Text(remaining);
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
}

void Capsule_Manager::SetSlotLabel(int hai, const std::string& moji) {
    if (engine::Text* label = Get(_text_time, hai)) label->text = moji;
}

void Capsule_Manager::capsule_Syoki(int hai) {
    const SaveData& save = SaveData::Instance();
    const int held = save.Capsule[At(hai)];
    engine::Image* ice = Get(_zoo_sprite, hai);
    if (held == kLocked) {
        if (At(hai) < _btn_capsule_Obj.size()) Show(_btn_capsule_Obj[At(hai)], false);
        if (At(hai) < _capsule_Obj.size()) Show(_capsule_Obj[At(hai)], false);
        if (At(hai) < _zousetu_Obj.size()) Show(_zousetu_Obj[At(hai)], true);
        if (ice) ice->SetEnabled(false);
        return;
    }
    if (At(hai) < _btn_capsule_Obj.size()) Show(_btn_capsule_Obj[At(hai)], true);
    SetSlotLabel(hai, _time_zero);
    if (At(hai) < _capsule_Obj.size()) Show(_capsule_Obj[At(hai)], true);
    if (At(hai) < _zousetu_Obj.size()) Show(_zousetu_Obj[At(hai)], false);
    if (ice) {
        ice->sprite = _zoo_Sprite_Manager && held != kEmpty ? _zoo_Sprite_Manager->ZooSpriteP(held) : "";
        // An empty capsule shows no ice, not a blank picture.
        ice->SetEnabled(!ice->sprite.empty());
    }
    if (held == kEmpty) {
        if (engine::ParticleSystem* bubbles = Get(_particle, hai)) bubbles->Stop();
        return;
    }
    if (save.Capsule_Time[At(hai)] != 0) {
        _kaitou_time_max[At(hai)] = Kaitou_Time_Of(held);
        // A capsule found thawing when the laboratory opens bubbles as one just started does.
        engine::ParticleSystem* bubbles = Get(_particle, hai);
        if (bubbles && !bubbles->isPlaying()) bubbles->Play();
    } else {
        capsule_Complete(hai);
    }
    if (Mirelund_Move* bob = Get(_mirelund_Move, hai)) bob->Syoki_Set();
}

void Capsule_Manager::Update() {
    SaveData& save = SaveData::Instance();
    const std::int64_t now = engine::Clock::NowTicks();
    for (int i = 0; i < kSlots; ++i) {
        if (save.Capsule[At(i)] <= 0 || save.Capsule_Time[At(i)] == 0) continue;
        const std::int64_t elapsed = engine::Clock::SecondsBetween(save.Capsule_Time[At(i)], now);
        // A start ahead of the clock (the clock was set back) counts down longer than the thaw time.
        const std::int64_t remaining = _kaitou_time_max[At(i)] - elapsed;
        if (remaining < 0) {
            SetSlotLabel(i, _time_zero);
            save.Capsule_Time[At(i)] = 0;
            capsule_Complete(i);
            continue;
        }
        SetSlotLabel(i, Time_Text(remaining));
    }
}

void Capsule_Manager::capsule_Complete(int hai) {
    SetSlotLabel(hai, Language_Other::Language_UI(UiRow::Complete, Language_Other::Language()));
    if (engine::ParticleSystem* bubbles = Get(_particle, hai)) bubbles->Stop();
}

// Puts the ice into the free slot with the lowest number and starts its thaw. The result is false,
// with nothing changed, when no slot is free, so the caller can tell whether the ice was taken.
bool Capsule_Manager::Capsule_Set(int zoo_nam) {
    SaveData& save = SaveData::Instance();
    for (int hai = 0; hai < kSlots; ++hai) {
        // A slot whose opening effect is running is already empty in the save record. Filling it
        // now would let the new ice be opened or redrawn in the middle of the effect.
        if (save.Capsule[At(hai)] != kEmpty || _opening[At(hai)]) continue;
        save.Capsule[At(hai)] = zoo_nam;
        AudioManager::PlayEffect("Awa");
        if (Mirelund_Move* bob = Get(_mirelund_Move, hai)) bob->Syoki_Set();
        if (engine::ParticleSystem* bubbles = Get(_particle, hai)) bubbles->Play();
        // The stamp must be set before the redraw, which would otherwise read 0 and present the
        // new ice as finished.
        save.Capsule_Time[At(hai)] = engine::Clock::NowTicks();
        capsule_Syoki(hai);
        return true;
    }
    return false;
}

// Redraws the slot from what the save record already holds; it stores nothing itself.
void Capsule_Manager::Capsule_Put(int nam) {
    if (IsSlot(nam)) capsule_Syoki(nam);
}

// Opens the first capsule without looking at its stamp, so the tutorial does not have to wait for
// the thaw.
void Capsule_Manager::Tyuto_Set() {
    capsule_Open(0);
}

void Capsule_Manager::Btn_Capsule(int nam) {
    if (!IsSlot(nam) || _opening[At(nam)]) return;
    const SaveData& save = SaveData::Instance();
    const int held = save.Capsule[At(nam)];
    if (held == kLocked) return;
    if (held == kEmpty) {
        Show_Message(Language_Other::Language_Game(GameRow::ChooseIce, Language_Other::Language()), 0,
                     {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
                     "Message_Close", {Character_Message_Manager::kStyleNormal});
        return;
    }
    if (save.Capsule_Time[At(nam)] == 0) {
        capsule_Open(nam);
        return;
    }
    _ad_capsule = nam;
    Show_Message(Language_Other::Language_Game(GameRow::ThawingWatchVideo, Language_Other::Language()), 0,
                 {Language_Other::Language_Btn(BtnRow::Watch, Language_Other::Language()),
                  Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
                 "Message_Kaitou",
                 {Character_Message_Manager::kStyleLarge, Character_Message_Manager::kStyleDimmed});
}

// The answer goes to the method of this component named by message_funtion, which must be bound in
// Methods. Labels and styles are matched by position, so both lists need the same order.
void Capsule_Manager::Show_Message(std::string moji, int char_nam, std::vector<std::string> btn_moji,
                                   std::string message_funtion, std::vector<int> btn_cr) {
    if (!_character_Message_Manager) return;
    _character_Message_Manager->Message_Moji_Set(std::move(moji), char_nam, btn_moji, gameObject(),
                                                 std::move(message_funtion), false, btn_cr);
}

void Capsule_Manager::Message_Close(int /*nam*/) {
    Labo_Btn_Sound();
}

void Capsule_Manager::Message_Exit(int /*nam*/) {
    Labo_Btn_Sound();
}

void Capsule_Manager::Message_Kaitou(int nam) {
    if (nam != 0) return;
    if (_adMobManager && _adMobManager->Get_Reword_chk()) {
        _ad_Serifu_Mangaer->Serifu_Set_True();
        _adMobManager->Reword_Move_Start(gameObject());
        return;
    }
    Show_Message(Language_Other::Language_Message(MessageRow::NoVideo, Language_Other::Language()),
                 kNoticePortrait, {Language_Other::Language_Btn(BtnRow::Close, Language_Other::Language())},
                 "Message_Exit", {Character_Message_Manager::kStyleLarge});
}

void Capsule_Manager::Ad_Move_End() {
    _ad_Serifu_Mangaer->Serifu_Set_False();
    if (_ad_capsule < 0 || _ad_capsule >= kSlots) return;
    // The slot may have been tapped open while the video ran: only ice still inside opens.
    if (SaveData::Instance().Capsule[At(_ad_capsule)] <= 0) return;
    capsule_Open(_ad_capsule);
}

void Capsule_Manager::capsule_Open(int hai) {
    if (!IsSlot(hai) || _opening[At(hai)]) return;
    SaveData& save = SaveData::Instance();
    const std::optional<Zoo_Pick> pick = Zoo_Chusen(save.Capsule[At(hai)]);
    if (!pick) return;
    if (Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Get(pick->stg, pick->nam) == 0)
        Zoo_Small_Sprite_Manager::Zoo_New_Set(pick->stg, pick->nam, true);
    Zoo_Small_Sprite_Manager::Zoo_Kaitou_Cnt_Set(pick->stg, pick->nam, 1);
    // Emptied with the count, so that no save can hold a counted thaw still in its capsule.
    save.Capsule[At(hai)] = kEmpty;
    save.Capsule_Time[At(hai)] = 0;
    _opening[At(hai)] = true;

    _ice_Open_Manager->Syoki_Set({pick->stg, pick->nam}, kOpenSeconds);
    if (_particleOpenObj) {
        const engine::Vector2 at = _particleXY[At(hai)];
        _particleOpenObj->transform().localPosition = {at.x, at.y, 0.0f};
        _particleOpenObj->SetActive(true);
    }
    AudioManager::PlayEffect("CapselOpen");
    StartCoroutine(capsule_Close(hai));
}

// Runs on after capsule_Open has returned and frees the slot once the effect is over. The redraw
// is left until now so that the capsule does not turn empty under the effect; it then finds the
// emptied save entry and removes the ice.
engine::Routine Capsule_Manager::capsule_Close(int hai) {
    co_await engine::WaitForSeconds(kOpenSeconds);
    Show(_particleOpenObj, false);
    _opening[At(hai)] = false;
    capsule_Syoki(hai);
}
