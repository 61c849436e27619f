/*
 * Opens dialogs through a MessageWindow added at start. The two-button dialog is held in a member
 * until its answer arrives by method name; each toast is held by its own coroutine.
 */
#include "devaids/Test_Window.h"

#include "engine/core/GameObject.h"

#include <vector>

void Test_Window::Methods(engine::MethodTable<Test_Window>& table) {
    table.Bind("Btn1", &Test_Window::Btn1);
    table.Bind("Btn2", &Test_Window::Btn2);
    table.Bind("Btn3", &Test_Window::Btn3);
    // Btn1 passes this name as a string, so the two must stay identical.
    table.Bind("Massage_Btn_Down", &Test_Window::Massage_Btn_Down);
}

void Test_Window::Start() {
    _mesageScript = gameObject()->AddComponent<MessageWindow>();
    _mesageScript->MassageWindow_Syoki(_my_Canvas.get(), _masage_haikei, 0, 0, 0, 1, _font, _btn_haikei, 0, 0,
                                       0, 1);
}

void Test_Window::Btn1() {
    if (!_mesageScript) return;
    // A repeated press replaces the open dialog instead of stacking another.
    if (_mesageWindow) engine::GameObject::Destroy(_mesageWindow.get());
    _mesageWindow =
        _mesageScript->MassageWindow_Put("Massage_Btn_Down", "ここにウィンドウのメッセージ。\n改行もできる。",
                                         0, gameObject(), 0.0f, std::vector<std::string>{"いいえ", "はい"});
}

void Test_Window::Massage_Btn_Down(int) {
    // Either answer closes the dialog; the button's number is not used.
    if (_mesageWindow) engine::GameObject::Destroy(_mesageWindow.get());
    _mesageWindow = {};
}

void Test_Window::Btn2() {
    StartCoroutine(massage("ここにウィンドウのメッセージ。\n一定時間で消える。"));
}

void Test_Window::Btn3() {
    StartCoroutine(massage("あああああああ"));
}

engine::Routine Test_Window::massage(std::string moji) {
    if (!_mesageScript) co_return;
    // A local reference lets overlapping toasts each remove their own window.
    engine::Ref<engine::GameObject> toast(
        _mesageScript->MassageWindow_Put("", moji, 1, gameObject(), -350.0f, std::nullopt));
    _mesageScript->Set_toumei_haikei_Destroy();
    co_await engine::WaitForSeconds(2.0f);
    // The window may have been destroyed during the wait.
    if (toast) engine::GameObject::Destroy(toast.get());
}
