/*
 * Drives one exploration run from the first cell to the result screen. Start sizes the grid,
 * counts the ropes and has Stage_Generator produce the cell stream, whose head fills a fixed ring
 * of cell objects while the rest waits in _ice_list_date. As the camera descends, Camera_Set
 * recycles the ring's top row to the bottom and feeds it from that stream. Hitting an animal block
 * starts a timed rope sequence that locks input, records the animal and lifts away copies of its
 * cells. The endings meet in Result_set, where _ending lets a single one through, and the lists
 * gathered during the run go to Result_Manager.
 */
#include "stage/Stage_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "foundation/Stage_Date.h"
#include "stage/Ad_Manager.h"
#include "stage/CameraController.h"
#include "stage/Coin_Manager.h"
#include "stage/Haikei_Sprite_Manager.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Player_Manager.h"
#include "stage/Result_Manager.h"
#include "stage/Stage_Generator.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using My_Date_Constants::Stage_Date;

// Used while no usable sprite size is known, and again in Column_X as a divisor that cannot be
// zero.
constexpr float kFallbackCell = 0.9f;
constexpr float kExitSeconds = 2.5f;
constexpr float kTreasureSeconds = 3.0f;

// Throw and hold run one after the other, so input stays locked for about 1.7 seconds per animal.
// The rise is not waited for.
constexpr float kThrowSeconds = 0.7f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kRiseSeconds = 5.0f;
constexpr float kRiseTo = 6.0f;
constexpr float kRopeWidth = 0.3f;
// Measured in cell heights: with 0.9-unit cells the rope's top is 7.2 units long.
constexpr float kRopeTopRows = 8.0f;
constexpr int kPoseThrow = 7;
constexpr int kPosePull = 8;
constexpr int kPoseTreasure = 12;
constexpr int kPoseNoRope = 13;

// The remainder keeps the sign of the dividend in C++, hence the second addition: -4 in a ring of
// 126 gives -4, then 122. An empty ring yields 0 instead of dividing by zero.
int Wrap(int index, int total) {
    return total <= 0 ? 0 : ((index % total) + total) % total;
}

}  // namespace

// "hikiage_start" and "TansakuEnd_Message" are also used as strings further down, by Invoke and by
// the message box. Renaming either method means changing the bound name and that string together.
void Stage_Manager::Methods(engine::MethodTable<Stage_Manager>& table) {
    table.Bind("Btn_Exit", &Stage_Manager::Btn_Exit);
    table.Bind("TansakuEnd_Message", &Stage_Manager::TansakuEnd_Message);
    table.Bind("Takara_End", &Stage_Manager::Takara_End);
    table.Bind("Exit_visible", &Stage_Manager::Exit_visible);
    table.Bind("Tairyoku_Nashi_End", &Stage_Manager::Tairyoku_Nashi_End);
    table.Bind("Ad_Nawa_Get", &Stage_Manager::Ad_Nawa_Get);
    table.Bind("hikiage_start", &Stage_Manager::hikiage_start);
    table.Bind("Kyugo_List_Set", &Stage_Manager::Kyugo_List_Set);
    table.Require("_iceObj", &Stage_Manager::_iceObj);
    table.Require("_ice_Sprite", &Stage_Manager::_ice_Sprite);
    table.Require("_stage_Ice_Gloop", &Stage_Manager::_stage_Ice_Gloop);
    table.Require("_cameraController", &Stage_Manager::_cameraController);
    table.Require("_haikeiObj", &Stage_Manager::_haikeiObj);
    table.Require("_haikeiSprite", &Stage_Manager::_haikeiSprite);
    table.Require("_haikei_Sprite_Manager", &Stage_Manager::_haikei_Sprite_Manager);
    table.Require("_text_nawa_cnt", &Stage_Manager::_text_nawa_cnt);
    table.Require("_btn_exit", &Stage_Manager::_btn_exit);
    table.Require("_key_Manager", &Stage_Manager::_key_Manager);
    table.Require("_player_Manager", &Stage_Manager::_player_Manager);
    table.Require("_result_Manager", &Stage_Manager::_result_Manager);
    table.Require("_character_Message_Manager", &Stage_Manager::_character_Message_Manager);
    table.Require("_ad_Manager", &Stage_Manager::_ad_Manager);
    table.Require("_zoo_Sprite_Manager", &Stage_Manager::_zoo_Sprite_Manager);
    table.Require("_nawa_tween_Poyon", &Stage_Manager::_nawa_tween_Poyon);
}

// The order matters: the cell size decides the columns and _start_x, and the rope count must be
// set before stage_obj_set because the generator takes it as an input.
void Stage_Manager::Start() {
    _ice_size = {kFallbackCell, kFallbackCell};
    if (const auto* sprite = _ice_Sprite->GetComponent<engine::SpriteRenderer>()) {
        const engine::Rect bounds = sprite->bounds();
        // A zero-sized sprite keeps the fallback, since both sizes are divisors just below.
        if (bounds.width > 0.0f && bounds.height > 0.0f) _ice_size = {bounds.width, bounds.height};
    } else {
        engine::Log::Warning("Stage_Manager: no cell sprite to size the cells by; using 0.9 units");
    }
    // With the default 6.4 by 11.36 screen and 0.9-unit cells, 7.11 and 12.62 round down to 7
    // columns and 12 rows.
    Stage_cnt_x = static_cast<int>(std::floor(_screenSize_Sprite.x / _ice_size.x));
    Stage_cnt_y = static_cast<int>(std::floor(_screenSize_Sprite.y / _ice_size.y));
    if (Stage_cnt_x != Stage_Generator::kColumns)
        engine::Log::Warning(fmt::format("Stage_Manager: {} columns fit, the stream has rows of {}",
                                         Stage_cnt_x, Stage_Generator::kColumns));
    // Centre x of the leftmost column. The width left over by whole columns is split between both
    // sides: 6.4 leaves 0.1, so 0.05 - (3.2 - 0.45) = -2.70, and the seventh column lands on
    // +2.70.
    _start_x = std::fmod(_screenSize_Sprite.x, _ice_size.x) * 0.5f -
               (_screensize_Sprite_harf.x - _ice_size.x * 0.5f);
    stage_start_set();
    stage_obj_set();
    haikei_start();
}

void Stage_Manager::stage_start_set() {
    _nawa_cnt = Stage_Generator::Nawa_Count(SaveData::Instance().Lv_Nawa);
    nawa_cnt_set();
}

// Has to follow each change of _nawa_cnt, as the label does not track the number by itself.
void Stage_Manager::nawa_cnt_set() {
    _text_nawa_cnt->text = fmt::format("× {}", _nawa_cnt);
}

// Adds ropes only. An animal refused for want of a rope was not remembered by Zoo_Ice_Hit, so its
// block has to be hit again.
void Stage_Manager::Ad_Nawa_Get() {
    _nawa_cnt += Stage_Date::Ad_Nawa_Get;
    _nawa_tween_Poyon->Move_Start();
    nawa_cnt_set();
}

// Writes both the recorded kind and the block, which must agree for the same index. A bad index or
// a missing block changes neither.
void Stage_Manager::Place_Cell(int hai, int kind) {
    if (hai < 0 || hai >= static_cast<int>(_iceS.size()) || !_iceS[static_cast<std::size_t>(hai)]) {
        engine::Log::Error(fmt::format("Stage_Manager: no cell {} to lay a {} into", hai, kind));
        return;
    }
    Stage_date_nam[static_cast<std::size_t>(hai)] = kind;
    _iceS[static_cast<std::size_t>(hai)]->Syoki_Set(hai, kind);
}

// Clears the record alone and leaves the block object as it is. An index outside the ring is
// ignored without a log line.
void Stage_Manager::Cell_Emptied(int hai) {
    if (hai >= 0 && hai < static_cast<int>(Stage_date_nam.size()))
        Stage_date_nam[static_cast<std::size_t>(hai)] = 0;
}

// Kinds are consumed one per column from the left, so a count that is not a multiple of the column
// count shifts the columns of everything behind it. The added kinds also make ice_down reach
// _ice_last_block that many cells later.
void Stage_Manager::Stream_Front(const std::vector<int>& kinds) {
    _ice_list_date.insert(_ice_list_date.begin(), kinds.begin(), kinds.end());
}

// Negative counts become 0. The stream was already generated from the earlier count and stays
// unchanged.
void Stage_Manager::Set_Nawa_Cnt(int count) {
    _nawa_cnt = std::max(count, 0);
    nawa_cnt_set();
}

void Stage_Manager::stage_set() {
    const SaveData& save = SaveData::Instance();
    Stage_Generator generator(*_random);
    Stage_Generator::Stream stream =
        generator.stage_set(Stage_Date::Serect_Stage, _nawa_cnt, {save.Kanojyo_Put, save.Book_Kyugo});
    _ice_list_date = std::move(stream._ice_list_date);
    _ice_last_block = stream._ice_last_block;
}

// Builds the ring and splits the stream: the first n kinds go into the cells, and what remains in
// _ice_list_date is what ice_down will lay.
void Stage_Manager::stage_obj_set() {
    stage_set();
    // Six rows beyond the screen height give the ring its reserve: 7 * (12 + 6) = 126 cells with
    // the default sizes.
    const int n = Stage_cnt_x * (Stage_cnt_y + 6);
    const auto taken = std::min(static_cast<std::size_t>(std::max(n, 0)), _ice_list_date.size());
    Stage_date_nam.assign(_ice_list_date.begin(),
                          _ice_list_date.begin() + static_cast<std::ptrdiff_t>(taken));
    // A stream shorter than the ring leaves the last cells at 0, which means empty.
    Stage_date_nam.resize(static_cast<std::size_t>(std::max(n, 0)), 0);
    _ice_list_date.erase(_ice_list_date.begin(), _ice_list_date.begin() + static_cast<std::ptrdiff_t>(taken));
    _ice_preObj.clear();
    _iceS.clear();
    engine::GameObject* original = _iceObj.get();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* cell = engine::Resources::Instantiate(*original, _stage_Ice_Gloop.get());
        const engine::Vector2 at = Stage_Zahyo(i);
        cell->transform().localPosition = {at.x, at.y, 0.0f};
        Ice* ice = cell->GetComponent<Ice>();
        // Stored even when the component is missing, so that _iceS, _ice_preObj and Stage_date_nam
        // keep sharing one index.
        _iceS.emplace_back(ice);
        _ice_preObj.emplace_back(cell);
        cell->SetName(fmt::format("Ice_{}", i));
        if (ice) ice->Syoki_Set(i, Stage_date_nam[static_cast<std::size_t>(i)]);
    }
    Stage_total = n;
    _ice_start_nam = 0;
    _ice_end_nam = n - 1;
}

engine::Vector2 Stage_Manager::Stage_Zahyo(int i) const {
    const int columns = std::max(Stage_cnt_x, 1);
    return {_start_x + _ice_size.x * static_cast<float>(i % columns),
            _start_y - _ice_size.y * static_cast<float>(i / columns)};
}

float Stage_Manager::Column_X(float worldX) const {
    const float width = _ice_size.x > 0.0f ? _ice_size.x : kFallbackCell;
    const float origin = _stage_Ice_Gloop->transform().position().x + _start_x;
    const int last = std::max(Stage_cnt_x, 1) - 1;
    // Rounds to the nearest column, then clamps. With the ice group at x 0, a worldX of 1.0 gives
    // 3.7 / 0.9 = 4.11, so column 4 and a result of 0.9; a point far to the left gives column 0.
    const int column = std::clamp(static_cast<int>(std::lround((worldX - origin) / width)), 0, last);
    return origin + width * static_cast<float>(column);
}

// Moves at most one row per call, so it has to be called often enough to keep up with the descent.
// cameraY must be in the same space as the cells' local y.
void Stage_Manager::Camera_Set(float cameraY) {
    if (_ice_narabikae_chk || _ice_preObj.empty()) return;
    engine::GameObject* top = _ice_preObj[static_cast<std::size_t>(_ice_start_nam)].get();
    if (!top) return;
    // True once the top row is more than 8 units above the camera: with that row at 3.0, a camera
    // at -5.1 gives -8.1 and triggers the shift.
    if (_ice_small_Y > cameraY - top->transform().localPosition.y) {
        ice_down();
        haikei_set();
    }
}

void Stage_Manager::ice_down() {
    // Makes Camera_Set return at once should one of the calls in the loop lead back to it while
    // the row is half moved.
    _ice_narabikae_chk = true;
    engine::GameObject* bottom = _ice_preObj[static_cast<std::size_t>(_ice_end_nam)].get();
    // Taken from the current bottom row rather than computed from an index, because the rows'
    // places rotate as the run goes on.
    const float y = (bottom ? bottom->transform().localPosition.y : 0.0f) - _ice_size.y;
    for (int j = _ice_start_nam; j < _ice_start_nam + Stage_cnt_x; ++j) {
        if (_ice_list_date.empty()) break;
        const auto index = static_cast<std::size_t>(j);
        if (engine::GameObject* cell = _ice_preObj[index].get()) {
            engine::Vector3& place = cell->transform().localPosition;
            place = {place.x, y, place.z};
        }
        // The same cell object is reused: it gets its new place first, then the next kind of the
        // stream through Syoki_Set.
        const int kind = _ice_list_date.front();
        Stage_date_nam[index] = kind;
        if (Ice* ice = _iceS[index].get()) ice->Syoki_Set(j, kind);
        _ice_list_date.erase(_ice_list_date.begin());
        // Tested after each cell, so the camera stops at the very cell that brings the remainder
        // down to this count, and the rest of the row is not laid in this call.
        if (static_cast<int>(_ice_list_date.size()) == _ice_last_block) {
            _cameraController->Stop_Camera();
            _cameraController->Light_Open();
            break;
        }
    }
    _ice_narabikae_chk = false;
    // The ring's last row was just recycled, so the top returns to index 0 and the bottom is that
    // last row. With 126 cells and 7 columns this happens at start 119; from start 0 the new
    // bottom ends at 6 and the new top starts at 7.
    if (_ice_start_nam == Stage_total - Stage_cnt_x) {
        _ice_start_nam = 0;
        _ice_end_nam = Stage_total - 1;
        return;
    }
    _ice_end_nam = _ice_start_nam + Stage_cnt_x - 1;
    _ice_start_nam += Stage_cnt_x;
}

// Gives each strip its opening picture and rewinds the loop, so that haikei_set begins with the
// first loop picture.
void Stage_Manager::haikei_start() {
    const int stage = Stage_Date::Serect_Stage;
    for (std::size_t i = 0; i < _haikeiSprite.size(); ++i) {
        engine::SpriteRenderer* strip = _haikeiSprite[i].get();
        if (!strip) continue;
        strip->sprite =
            _haikei_Sprite_Manager->HaikeiSprite(stage, haikei_start_nam(stage, static_cast<int>(i)));
    }
    _haikei_top = 0;
    haikei_loop_cnt(stage);
}

// The opening pictures are numbered alike for each area; the area counts only in the HaikeiSprite
// lookup. A strip beyond the table gets picture 0.
int Stage_Manager::haikei_start_nam(int /*stg*/, int nam) const {
    if (nam < 0 || nam >= static_cast<int>(Stage_Date::Haikei_Start.size())) return 0;
    return Stage_Date::Haikei_Start[static_cast<std::size_t>(nam)];
}

int Stage_Manager::haikei_loop_nam(int /*stg*/, int nam) const {
    if (nam < 0 || nam >= static_cast<int>(Stage_Date::Haikei_Loop.size())) return 0;
    return Stage_Date::Haikei_Loop[static_cast<std::size_t>(nam)];
}

void Stage_Manager::haikei_loop_cnt(int /*stg*/) {
    _stage_loop_cnt = 0;
    _stage_haikei_loop.assign(Stage_Date::Haikei_Loop.begin(), Stage_Date::Haikei_Loop.end());
    _stage_loop_max = static_cast<int>(_stage_haikei_loop.size());
}

// Works like the cell ring, one strip at a time: the top strip moves below the lowest one as soon
// as it is out of view. Camera_Set calls it only when a cell row was recycled.
void Stage_Manager::haikei_set() {
    const int strips = static_cast<int>(std::min(_haikeiObj.size(), _haikeiSprite.size()));
    if (strips == 0) return;
    engine::SpriteRenderer* top = _haikeiSprite[static_cast<std::size_t>(_haikei_top)].get();
    engine::GameObject* topObj = _haikeiObj[static_cast<std::size_t>(_haikei_top)].get();
    if (!top || !topObj || top->isVisible()) return;
    // The strip before the top one in ring order is the lowest on screen; when the top is strip 0,
    // that is the last strip.
    const int before = _haikei_top == 0 ? strips - 1 : _haikei_top - 1;
    engine::GameObject* previous = _haikeiObj[static_cast<std::size_t>(before)].get();
    engine::Vector3& place = topObj->transform().localPosition;
    place.y = (previous ? previous->transform().localPosition.y : place.y) - _haikei_h;
    if (_stage_loop_max > 0)
        top->sprite = _haikei_Sprite_Manager->HaikeiSprite(
            Stage_Date::Serect_Stage, _stage_haikei_loop[static_cast<std::size_t>(_stage_loop_cnt)]);
    // With no loop pictures the maximum is 0 and the counter returns to 0 each time, while the
    // strips go on moving.
    if (++_stage_loop_cnt >= _stage_loop_max) _stage_loop_cnt = 0;
    if (++_haikei_top >= strips) _haikei_top = 0;
}

// The cell one row down in ring order, in the same column because the total is a whole number of
// rows: with 126 cells, 120 + 7 wraps to 1, and both are in column 1. From the ring's bottom row
// it leads to the top row.
int Stage_Manager::big_hai(int hai) const {
    return Wrap(hai + Stage_cnt_x, Stage_total);
}

// One row up in ring order: cell 3 gives -4, which wraps to 122, again in column 3.
int Stage_Manager::small_hai(int hai) const {
    return Wrap(hai - Stage_cnt_x, Stage_total);
}

// Breaks the other half of a capsule and returns its index. The parity of the kind tells the side:
// 1001 at cell 10 has its partner at 9, and 1000 at cell 9 has it at 10. Without a partner cell
// the caller gets its own index back.
int Stage_Manager::Break_Capsule(int hai, int syu) {
    const int other = syu % 2 == 1 ? hai - 1 : hai + 1;
    if (other < 0 || other >= static_cast<int>(_iceS.size())) {
        engine::Log::Warning(fmt::format("Stage_Manager: capsule half {} has no partner cell", hai));
        return hai;
    }
    if (Ice* ice = _iceS[static_cast<std::size_t>(other)].get()) ice->Break_Ice();
    return other;
}

void Stage_Manager::Zoo_Ice_Hit(int hai, int syu) {
    // One rope at a time: a second sensor reporting the same animal while the rope is out would
    // spend a second rope on it and store it twice.
    if (_hikiage || _ending) return;
    // Without a rope nothing is locked or stored: the player shows the pose, the rope offer opens
    // and the block stays where it is.
    if (_nawa_cnt <= 0) {
        nawa_chk();
        _player_Manager->Player_Anime(kPoseNoRope);
        return;
    }
    _hikiage = true;
    // Kept in members because hikiage_start is invoked by name and takes no arguments. The
    // _hikiage flag keeps a later hit from overwriting them before they are read.
    _ice_hai = hai;
    _ice_syu = syu;
    _key_Manager->Game_Stop(true);
    _player_Manager->Player_Anime(kPoseThrow);
    Invoke("hikiage_start", kThrowSeconds);
}

void Stage_Manager::nawa_chk() {
    _ad_Manager->Syoki_Set(Ad_Manager::kRope);
}

// Runs when the throw has landed, and this is where the rope is spent and the animal recorded. It
// also runs if an ending began during the 0.7-second throw; the shortest ending waits 2.5 seconds,
// so the animal is still in the list when the result opens.
void Stage_Manager::hikiage_start() {
    _nawa_cnt -= 1;
    nawa_cnt_set();
    // Recorded twice: this list feeds the result screen of the run, the box belongs to the save
    // record.
    _list_mirelund.push_back(_ice_syu);
    SaveData::Instance().Mirelund_Box.push_back(_ice_syu);

    const std::vector<int> cells =
        Zoo_Sprite_Manager::Nawa_Cells(_ice_hai, _ice_syu, Stage_cnt_x, Stage_total);
    engine::GameObject* group = engine::GameObject::Create("Zoo_Gloop", _stage_Ice_Gloop.get());
    rope_pictures(cells, group);
    group->transform().localPosition = {0.0f, 0.0f, -2.0f};

    // An ending that began while the rope flew keeps its own pose.
    if (!_ending) _player_Manager->Player_Anime(kPosePull);
    AudioManager::PlayEffect("Nawahikiage");
    StartCoroutine(zoo_collider_destroy(cells, group));
}

// Copies the block's look into `group`, so the pictures can rise on their own after the real cells
// have been destroyed. It must therefore run before zoo_collider_destroy reaches Ice_Destroy.
void Stage_Manager::rope_pictures(const std::vector<int>& cells, engine::GameObject* group) {
    // The units digit is dropped to find the shape: kinds 30 to 39 all use the shape of 30.
    const Zoo_Sprite_Manager::Nawa_Shape shape = Zoo_Sprite_Manager::NawaShape((_ice_syu / 10) * 10);
    const Zoo_Sprite_Manager* pictures = _zoo_Sprite_Manager.get();
    auto picture = [pictures](int type, int nam) { return pictures->NawaSprite(type, nam); };
    // A strip of rope over each cell, and the rope's top reaching up out of the view.
    const engine::Vector2 rope_size{_ice_size.x * kRopeWidth, _ice_size.y};
    const engine::Vector2 top_size{_ice_size.x * kRopeWidth, _ice_size.y * kRopeTopRows};
    int order = 1;
    engine::Vector3 first{};
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const auto hai = static_cast<std::size_t>(cells[n]);
        // A negative index turns into a huge unsigned number, so this one comparison covers both
        // ends of the range.
        if (hai >= _iceS.size() || !_iceS[hai]) continue;
        Ice& ice = *_iceS[hai];
        const engine::Vector3 at = ice.transform().localPosition;
        if (n == 0) first = at;
        // The cell's front picture as it looks now, tint and all, so the block leaves as it lay.
        const engine::GameObject* front = ice.Ice_Sprite();
        if (const auto* shown = front ? front->GetComponent<engine::SpriteRenderer>() : nullptr) {
            engine::GameObject* copy = engine::GameObject::Create(fmt::format("Zoo_Sprite{}", n), group);
            auto* sprite = copy->AddComponent<engine::SpriteRenderer>(shown->sprite, shown->size);
            sprite->color = shown->color;
            sprite->sortingOrder = shown->sortingOrder;
            sprite->SetEnabled(shown->enabled());
            copy->transform().localPosition = at;
            // The rope pieces take the sorting order of the latest copied picture, so among them
            // depth decides what lies in front.
            order = sprite->sortingOrder;
        }
        // The rope lies in front of the block's cells (nearer) and its top behind them.
        engine::GameObject* rope = engine::GameObject::Create(fmt::format("nawa{}", n), group);
        rope->AddComponent<engine::SpriteRenderer>(picture(shape.type, static_cast<int>(n)), rope_size)
            ->sortingOrder = order;
        rope->transform().localPosition = {at.x, at.y, -0.1f};
    }
    // The rope's top hangs from where it holds the block: its picture reaches up from that point.
    engine::GameObject* top = engine::GameObject::Create("nawa_top", group);
    top->transform().localPosition = {first.x + shape.top.x, first.y + shape.top.y, 1.0f};
    engine::GameObject* line = engine::GameObject::Create("nawa_top_line", top);
    line->AddComponent<engine::SpriteRenderer>(picture(0, 0), top_size)->sortingOrder = order;
    // Raised by half its length so that its lower end meets the holding point: 3.6 units for a
    // 7.2-unit rope.
    line->transform().localPosition = {0.0f, top_size.y * 0.5f, 0.0f};
}

// Both parameters are held by value because the coroutine outlives hikiage_start, whose local cell
// list is gone by the time the wait ends. The Ref lets it notice a group destroyed in the
// meantime.
engine::Routine Stage_Manager::zoo_collider_destroy(std::vector<int> ice_hai_gloop,
                                                    engine::Ref<engine::GameObject> zoo_gloop) {
    co_await engine::WaitForSeconds(kHoldSeconds);
    for (const int hai : ice_hai_gloop) {
        const auto index = static_cast<std::size_t>(hai);
        if (index < _iceS.size() && _iceS[index]) _iceS[index]->Ice_Destroy();
    }
    if (engine::GameObject* group = zoo_gloop.get()) {
        engine::Vector3 to = group->transform().localPosition;
        // The group starts at local y 0, so its pictures all climb 6 units in 5 seconds, 1.2 units
        // per second.
        to.y = kRiseTo;
        engine::Tween::MoveLocal(group, to, kRiseSeconds, engine::Ease::Linear).OnComplete([zoo_gloop] {
            if (zoo_gloop) engine::GameObject::Destroy(zoo_gloop.get());
        });
    }
    // Called as the rise begins, not when it ends: the player can move and throw again while the
    // old group is still climbing, since each rope has its own group.
    hikiage_tuduku();
}

void Stage_Manager::hikiage_tuduku() {
    // Cleared before the ending check, so the rope counts as back in either case.
    _hikiage = false;
    // A run that ended while the rope was out keeps its input locked for the result screen.
    if (_ending) return;
    _player_Manager->Player_Anime(Player_Manager::kPoseStand);
    _key_Manager->Game_Stop(false);
}

void Stage_Manager::Kyugo_List_Set(int nam) {
    SaveData& save = SaveData::Instance();
    if (nam < 0 || nam >= static_cast<int>(save.Book_Kyugo.size())) {
        engine::Log::Error(fmt::format("Stage_Manager: no rescue number {}; nothing recorded", nam));
        return;
    }
    // Appended on each call, so a number reported twice is listed twice for the result screen,
    // while the book entry below simply stays true.
    _list_kyugo.push_back(nam);
    save.Book_Kyugo[static_cast<std::size_t>(nam)] = true;
    // The storyline only moves forward: a later state is never turned back to "rescued".
    if (nam == Stage_Date::Kyugo_Kanojyo_Nam) save.Kanojyo_Put = std::max(save.Kanojyo_Put, 3);
}

// Asks first and ends nothing itself: the answer comes back through TansakuEnd_Message, which the
// box is given by name together with this object.
void Stage_Manager::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    if (_ending) return;
    // Required, but a box gone with its object must still not end the run unasked: that would throw
    // away the player's choice, so without the question there is no exit.
    Character_Message_Manager* box = _character_Message_Manager.get();
    if (!box) box = engine::GameObject::FindObjectOfType<Character_Message_Manager>();
    if (!box) {
        engine::Log::Warning("Stage_Manager: no message box in this scene; the exit button does nothing");
        return;
    }
    const int language = SaveData::Instance().My_Language;
    box->Message_Moji_Set(Language_Other::Language_Game(GameRow::EndSearch, language), 0,
                          {Language_Other::Language_Btn(BtnRow::Yes, language),
                           Language_Other::Language_Btn(BtnRow::No, language)},
                          gameObject(), "TansakuEnd_Message", false, {0, 0});
}

void Stage_Manager::TansakuEnd_Message(int btn_nam) {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    // Button 0 is the first label passed in Btn_Exit, Yes. Any other answer leaves the run going.
    if (btn_nam == 0) StartCoroutine(Result_set(kExitSeconds, Player_Manager::kPoseLeave));
}

// Despite its name it hides the exit button.
void Stage_Manager::Exit_visible() {
    _btn_exit->SetActive(false);
}

void Stage_Manager::Takara_End() {
    StartCoroutine(Result_set(kTreasureSeconds, kPoseTreasure));
}

void Stage_Manager::Tairyoku_Nashi_End() {
    StartCoroutine(Result_set(kExitSeconds, Player_Manager::kPoseLeave));
}

// Common path of the three endings, which differ in waiting time and pose. Input is locked here
// and not released again, as hikiage_tuduku leaves it locked while _ending is set.
engine::Routine Stage_Manager::Result_set(float byo, int ani) {
    // Exhaustion, the exit and the treasure can meet in one moment; the run ends once.
    if (_ending) co_return;
    // Set with no co_await since the check above, so a second ending cannot slip in between the
    // two.
    _ending = true;
    _key_Manager->Game_Stop(true);
    _player_Manager->Player_Anime(ani);
    co_await engine::WaitForSeconds(byo);
    open_result();
    // Sent after the result has opened, to whatever lies under the ice group; objects without such
    // a method are allowed.
    _stage_Ice_Gloop->BroadcastMessage("Message_Coin_End", engine::SendMessageOptions::DontRequireReceiver);
}

// Syoki_Set takes both lists by value, so the result screen works on a copy of the run as it
// stands at this moment.
void Stage_Manager::open_result() {
    engine::Log::Info(fmt::format("Stage_Manager: the run has ended; {} animals, {} rescued",
                                  _list_mirelund.size(), _list_kyugo.size()));
    _result_Manager->Syoki_Set(_list_mirelund, _list_kyugo);
}
