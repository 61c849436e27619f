/*
 * Collects log messages into one growing text through a listener that Awake registers and
 * OnDestroy cancels, while a button shows or hides the view.
 */
#include "devaids/LogMenu.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <string>

void LogMenu::Methods(engine::MethodTable<LogMenu>& table) {
    table.Bind("Btn_OnOff", &LogMenu::Btn_OnOff);
    table.Require("_scroll_View", &LogMenu::_scroll_View);
}

void LogMenu::Awake() {
    listener_ = engine::Log::Listen([this](std::string_view text, std::string_view trace,
                                           engine::LogLevel level) { OnLogMessage(text, trace, level); });
    engine::GameObject::DontDestroyOnLoad(gameObject());
    ShowScrollView();
}

void LogMenu::OnDestroy() {
    // The listener captured this component's address, so it must not outlive the component.
    listener_.Cancel();
}

void LogMenu::OnLogMessage(std::string_view i_logText, std::string_view i_stackTrace,
                           engine::LogLevel i_type) {
    // m_textUI is not among the required references; without it messages are dropped.
    if (i_logText.empty() || !m_textUI) return;
    std::string line(i_logText);
    if (i_type == engine::LogLevel::Error) {
        // The trace joins before the colour is applied, so both turn red.
        if (!i_stackTrace.empty()) line = fmt::format("{}\n{}", line, i_stackTrace);
        line = fmt::format("<color=red>{}</color>", line);
    }
    m_textUI->text += line + "\n";
}

void LogMenu::Btn_OnOff() {
    _chk = !_chk;
    ShowScrollView();
}

void LogMenu::ShowScrollView() {
    _scroll_View->SetActive(_chk);
}
