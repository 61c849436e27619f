/*
 * Types a spoken line into a box and reports the tap on the finished line to its caller. Syoki_Set
 * queues the text and starts novel_put, which appends the characters and then shows _nextObj.
 * Btn_End reads that object's active state to tell a hurrying tap from a confirming one.
 * Confirming leaves the box open; Serifu_Gamen_End hides it.
 */
#include "foundation/Tutorial_Serifu_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/Serifu_Moji.h"

void Tutorial_Serifu_Manager::Methods(engine::MethodTable<Tutorial_Serifu_Manager>& table) {
    table.Bind("Btn_End", &Tutorial_Serifu_Manager::Btn_End);
    table.Bind("Serifu_Gamen_End", &Tutorial_Serifu_Manager::Serifu_Gamen_End);
    table.Require("_canvas", &Tutorial_Serifu_Manager::_canvas);
    table.Require("_nextObj", &Tutorial_Serifu_Manager::_nextObj);
    table.Require("_text_Name", &Tutorial_Serifu_Manager::_text_Name);
    table.Require("_text_Serifu", &Tutorial_Serifu_Manager::_text_Serifu);
    table.Require("_entyoObj", &Tutorial_Serifu_Manager::_entyoObj);
    table.Require("_animator", &Tutorial_Serifu_Manager::_animator);
}

void Tutorial_Serifu_Manager::Awake() {
    Serifu_Gamen_End();
}

void Tutorial_Serifu_Manager::Syoki_Set(std::string cr_name, std::string serifu, engine::GameObject* callObj,
                                        std::string message, bool cr_obj, int koe) {
    _canvas->SetActive(true);
    _nextObj->SetActive(false);
    // A tap during the previous line leaves the delay at 0, so each line starts from the normal
    // one again.
    _novelSpeed = _novelSpeed_Moto;
    _text_Name->text = "［　" + cr_name + "　］";
    _text_Serifu->text.clear();
    // Finished lines stay in the list, and novelListIndex has already moved past them: after one
    // line both index and size are 1, so the second line lands at 1.
    _messageList.push_back(std::move(serifu));
    _call_obj = callObj;
    _message_funtion = std::move(message);
    _entyoObj->SetActive(cr_obj);
    if (koe == 0 || koe == 2) _serifu_snd = "Serifu1";
    if (koe == 1) _serifu_snd = "Serifu3";
    // Talking first: an empty line completes inside the start and stops the talking at once.
    set_ugoki(1);
    StartCoroutine(novel_put(novelListIndex));
}

engine::Routine Tutorial_Serifu_Manager::novel_put(int index) {
    // The cut characters live in the coroutine's frame across the waits, so the list may grow
    // meanwhile without disturbing this loop.
    for (const std::string& moji : Serifu_Moji(_messageList[static_cast<std::size_t>(index)])) {
        _text_Serifu->text += moji;
        AudioManager::PlayEffect(_serifu_snd);
        // A tapped line has no delay left: one character a frame.
        if (_novelSpeed > 0.0f)
            co_await engine::WaitForSeconds(_novelSpeed);
        else
            co_await engine::NextFrame();
    }
    ++novelListIndex;
    if (novelListIndex < static_cast<int>(_messageList.size())) {
        StartCoroutine(novel_put(novelListIndex));
        co_return;
    }
    _nextObj->SetActive(true);
    set_ugoki(0);
}

void Tutorial_Serifu_Manager::Btn_End() {
    engine::GameObject* next = _nextObj.get();
    if (!next || !next->activeSelf()) {
        // A wait already begun still runs out; the zero counts from the next character on.
        _novelSpeed = 0.0f;
        return;
    }
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    if (engine::GameObject* caller = _call_obj.get())
        caller->SendMessage(_message_funtion, engine::SendMessageOptions::DontRequireReceiver);
}

void Tutorial_Serifu_Manager::Serifu_Gamen_End() {
    _canvas->SetActive(false);
}

void Tutorial_Serifu_Manager::set_ugoki(int ugoki) {
    _animator->SetInteger("Ugoki", ugoki);
}
