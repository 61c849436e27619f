/*
 * Plays one rescue from the broken capsule half to the return of the stage music. Syoki_Set fixes
 * the rescue number, records it and slides the bars in; when the lower bar arrives kyugo_put adds
 * the person, and novel_put types the text and then uncovers the close button. Btn_Exit ends
 * through serifu_end, for one rescue by way of a message box first. The steps share _kyugo,
 * _targetObj and _animator, so a second Syoki_Set must wait until the first scene is over.
 */
#include "story/Serifu_Manager.h"

#include <fmt/format.h>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "foundation/Serifu_Moji.h"
#include "foundation/Stage_Date.h"
#include "stage/Ice.h"
#include "stage/Stage_Manager.h"
#include "texts/Language_Other.h"
#include "texts/Language_Rows.h"

namespace {

using My_Date_Constants::Stage_Date;

// The people who speak in the higher voice, by rescue number.
constexpr unsigned kSerifu3Mask = 0xAA7BA;
constexpr int kKanojyoMessageRow = 0;  // End_Serifu: "Finally found her..."
constexpr int kKanojyoPortrait = 8;
constexpr float kCapsuleOffset = 0.45f;

}  // namespace

void Serifu_Manager::Methods(engine::MethodTable<Serifu_Manager>& table) {
    // The name Syoki_Set leads to the one-argument version, because the message carries only the
    // block; the kind is then read from its Ice.
    table.Bind("Syoki_Set", &Serifu_Manager::Message_Syoki_Set);
    table.Bind("Btn_Exit", &Serifu_Manager::Btn_Exit);
    table.Bind("Message_Kanojyo_end", &Serifu_Manager::Message_Kanojyo_end);
    table.Require("_stage_Manager", &Serifu_Manager::_stage_Manager);
    table.Require("_text_name", &Serifu_Manager::_text_name);
    table.Require("_text_serifu", &Serifu_Manager::_text_serifu);
    table.Require("_btn_exit", &Serifu_Manager::_btn_exit);
    table.Require("_anmaku_top", &Serifu_Manager::_anmaku_top);
}

void Serifu_Manager::Start() {
    show_layer(false);
}

void Serifu_Manager::Message_Syoki_Set(engine::GameObject* target_obj) {
    const Ice* ice = target_obj ? target_obj->GetComponent<Ice>() : nullptr;
    if (!ice) {
        engine::Log::Warning("Serifu_Manager: a rescue was asked for without its capsule block");
        return;
    }
    Syoki_Set(target_obj, ice->_syu);
}

void Serifu_Manager::Syoki_Set(engine::GameObject* target_obj, int syu) {
    _targetObj = target_obj;
    // 1000 gives 0 and 1001 gives 1, the left and the right half.
    _retu = syu % 2;
    _kyugo = Stage_Date::Kyugo_Nam;
    // The range check guards the shift here and the array index below, since a negative number
    // would break both. Bit 1 of the mask is set, so rescue 1 gets Serifu3; bit 2 is clear, so
    // rescue 2 gets Serifu2.
    if (IsKnownRescue(_kyugo))
        _serifu_snd = (kSerifu3Mask >> _kyugo) & 1u ? "Serifu3" : "Serifu2";
    else
        engine::Log::Warning("☆キャラの振り分けされてません");

    SaveData& save = SaveData::Instance();
    // A number without a person would be a rescue of nobody in the book and on the result screen.
    if (IsKnownRescue(_kyugo)) {
        save.Book_Kyugo[static_cast<std::size_t>(_kyugo)] = true;
        _stage_Manager->Kyugo_List_Set(_kyugo);
    }

    show_layer(true);
    _text_name->text.clear();
    _text_serifu->text.clear();
    // Stays hidden until novel_put has typed the whole line, so the scene cannot be closed
    // halfway.
    _btn_exit->SetActive(false);
    // A number without a person has no line either: the bars come and go around an empty one.
    _messageList.push_back(IsKnownRescue(_kyugo) ? Language_Other::Kyugo_Serifu(_kyugo, save.My_Language)
                                                 : std::string());

    // Shifts from the drilled half towards its partner, right of a left half and left of a right
    // one, so the capsule sits between the two whichever was hit.
    const float side = _retu == 0 ? kCapsuleOffset : -kCapsuleOffset;
    _kyugoObj = put_at_block(kCapsulePath, {side, 0, -2});
    _animator = _kyugoObj ? _kyugoObj->GetComponentInChildren<engine::Animator>() : nullptr;

    engine::GameObject* top = _anmaku_top.get();
    engine::GameObject* down = _anmaku_down.get();
    if (top) {
        top->transform().localPosition = _start_top;
        engine::Tween::MoveLocal(top, _end_top, _speed);
    }
    // The lower bar's arrival is what brings the person, so without that bar the step is taken at
    // once; otherwise the scene would stall.
    if (!down) {
        kyugo_put();
        return;
    }
    down->transform().localPosition = _start_down;
    // _speed is a duration, so both bars arrive together though the lower one travels 423 units
    // and the upper one 105.
    engine::Tween::MoveLocal(down, _end_down, _speed).OnComplete([self = engine::Ref<Serifu_Manager>(this)] {
        if (Serifu_Manager* manager = self.get()) manager->kyugo_put();
    });
}

engine::GameObject* Serifu_Manager::put_at_block(std::string_view path, engine::Vector3 offset) {
    engine::GameObject* block = _targetObj.get();
    if (!block) return nullptr;
    // Not under the block: its cell is refilled further down the shaft once it scrolls away.
    engine::GameObject* field = _fieldObj ? _fieldObj.get() : block->parent();
    engine::GameObject* made = engine::Resources::Instantiate(path, field);
    // The block's local position is used unchanged under another parent, so the field must share
    // the coordinate space of the block's own parent.
    const engine::Vector3 at = block->transform().localPosition;
    made->transform().localPosition = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    made->SetActive(true);
    return made;
}

void Serifu_Manager::kyugo_put() {
    if (IsKnownRescue(_kyugo)) {
        engine::GameObject* person = put_at_block(fmt::format("{}{}", kKyugoPath, _kyugo), {0, 0, -3});
        if (person) {
            engine::GameObject* block = _targetObj.get();
            engine::GameObject* player = _playerObj.get();
            const bool playerRight =
                block && player && player->transform().localPosition.x > block->transform().localPosition.x;
            person->transform().localScale = {playerRight ? -1.0f : 1.0f, 1.0f, 1.0f};
            // From here on set_ugoki moves the person, not the opened capsule found in Syoki_Set.
            _kyugoObj = person;
            _animator = person->GetComponentInChildren<engine::Animator>();
        }
        _text_name->text = Language_Other::Kyugo_Name(_kyugo, SaveData::Instance().My_Language);
    }
    // _messageList is not emptied between rescues: each adds one entry and novel_put leaves the
    // index one past it, so the second rescue's line is entry 1 and the index is 1 by then.
    StartCoroutine(novel_put(novelListIndex));
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->PlayBGM(_kyugo == Stage_Date::Kyugo_Kanojyo_Nam ? "Bgm_StoryTegami" : "Bgm_Story", 1.0f);
    }
    set_ugoki(1);
}

engine::Routine Serifu_Manager::novel_put(int index) {
    for (const std::string& moji : Serifu_Moji(_messageList[static_cast<std::size_t>(index)])) {
        _text_serifu->text += moji;
        AudioManager::PlayEffect(_serifu_snd);
        co_await engine::WaitForSeconds(_novelSpeed);
    }
    ++novelListIndex;
    if (novelListIndex < static_cast<int>(_messageList.size())) {
        StartCoroutine(novel_put(novelListIndex));
        co_return;
    }
    _btn_exit->SetActive(true);
    set_ugoki(0);
}

void Serifu_Manager::Btn_Exit() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    // The button goes at once, so a second tap cannot close twice.
    _btn_exit->SetActive(false);
    Character_Message_Manager* box = _character_Message_Manager.get();
    // Only this one rescue has a closing message; the others, or a scene without a box, end right
    // here.
    if (_kyugo != Stage_Date::Kyugo_Kanojyo_Nam || !box) {
        serifu_end();
        return;
    }
    const int language = SaveData::Instance().My_Language;
    // The box gets the method as a name, so the string must match the one bound in Methods.
    box->Message_Moji_Set(Language_Other::End_Serifu(kKanojyoMessageRow, language), kKanojyoPortrait,
                          {Language_Other::Language_Btn(BtnRow::Close, language)}, gameObject(),
                          "Message_Kanojyo_end", true, {Character_Message_Manager::kStyleNormal});
}

void Serifu_Manager::Message_Kanojyo_end() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    serifu_end();
}

void Serifu_Manager::serifu_end() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(fmt::format("Bgm_Tansaku_{}", Stage_Date::Serect_Stage), 1.0f);
    _text_name->text.clear();
    _text_serifu->text.clear();
    _btn_exit->SetActive(false);
    set_ugoki(0);
    // The bars go back to where Syoki_Set started them; the capsule and the person are left
    // standing in the field.
    engine::Tween::MoveLocal(_anmaku_top.get(), _start_top, _speed);
    engine::GameObject* down = _anmaku_down.get();
    if (!down) {
        show_layer(false);
        return;
    }
    // The layer goes off only after the bars are out, since hiding it first would cut their slide
    // short.
    engine::Tween::MoveLocal(down, _start_down, _speed)
        .OnComplete([self = engine::Ref<Serifu_Manager>(this)] {
            if (Serifu_Manager* manager = self.get()) manager->show_layer(false);
        });
}

void Serifu_Manager::show_layer(bool shown) {
    engine::GameObject* canvas = _canvas.get();
    if (!canvas) return;
    canvas->SetActive(shown);
    if (engine::Canvas* layer = canvas->GetComponent<engine::Canvas>()) layer->SetEnabled(shown);
}

void Serifu_Manager::set_ugoki(int ugoki) {
    // Found on the rescued person; a number without a person has none to move.
    if (engine::Animator* animator = _animator.get()) animator->SetInteger("Ugoki", ugoki);
}
