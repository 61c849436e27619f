/*
 * Start settles which host survives and gives that one a MessageWindow, which then builds both
 * dialogs and toasts. A dialog is remembered in `_mesageWindow` until it is replaced or closed,
 * while a toast belongs to its own coroutine. Requests made before Start has run are logged and
 * dropped.
 */
#include "foundation/Canvas_MessageMnagaer.h"

#include "engine/core/GameObject.h"

void Canvas_MessageMnagaer::Methods(engine::MethodTable<Canvas_MessageMnagaer>& table) {
    table.Bind("Window_Destroy", &Canvas_MessageMnagaer::Window_Destroy);
    table.Bind("Message_Put", &Canvas_MessageMnagaer::Message_Put);
}

void Canvas_MessageMnagaer::Start() {
    engine::GameObject* kept = engine::GameObject::FindWithTag(kTag);
    if (kept && kept != gameObject()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // Tagged only after the search, so that hosts starting later find this one and remove
    // themselves.
    gameObject()->SetTag(std::string(kTag));
    engine::GameObject::DontDestroyOnLoad(gameObject());
    _mesageScript = gameObject()->AddComponent<MessageWindow>();
    _mesageScript->MassageWindow_Syoki(_my_Canvas.get(), _masage_haikei, 0, 0, 0, 1, _font, _btn_haikei, 0, 0,
                                       0, 1);
}

void Canvas_MessageMnagaer::Btn_Message(std::string message_function, const std::string& masage_text,
                                        const std::vector<std::string>& btn_moji,
                                        engine::GameObject* call_obj) {
    if (!_mesageScript) {
        engine::Log::Error("Canvas_MessageMnagaer: a dialog was asked for before the host started");
        return;
    }
    Window_Destroy();
    _mesageWindow = _mesageScript->MassageWindow_Put(std::move(message_function), masage_text, 0, call_obj,
                                                     0.0f, btn_moji);
}

void Canvas_MessageMnagaer::Window_Destroy() {
    if (_mesageWindow) engine::GameObject::Destroy(_mesageWindow.get());
    // Cleared so that a second call finds no dialog to destroy.
    _mesageWindow.reset();
}

void Canvas_MessageMnagaer::Message_Put(std::string moji) {
    if (!_mesageScript) {
        engine::Log::Error("Canvas_MessageMnagaer: a toast was asked for before the host started");
        return;
    }
    StartCoroutine(massage(std::move(moji)));
}

engine::Routine Canvas_MessageMnagaer::massage(std::string moji) {
    // Kept in a local, not in `_mesageWindow`, so Window_Destroy leaves toasts alone and several
    // can be up at once.
    engine::Ref<engine::GameObject> toast =
        _mesageScript->MassageWindow_Put("", moji, 1, gameObject(), kToastY, std::nullopt);
    _mesageScript->Set_toumei_haikei_Destroy();
    co_await engine::WaitForSeconds(kToastSeconds);
    // The toast may have gone during the wait.
    if (toast) engine::GameObject::Destroy(toast.get());
}
