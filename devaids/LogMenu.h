#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

// The log view: every line of the engine's log appended to a text in a scroll view, errors in red
// with their traces. It lives from its scene to the end of the process.
class LogMenu : public engine::Component {
  public:
    engine::Ref<engine::Text> m_textUI;
    engine::Ref<engine::GameObject> _scroll_View;
    bool _chk = true;

    static void Methods(engine::MethodTable<LogMenu>& table);
    void Awake() override;
    void OnDestroy() override;

    void OnLogMessage(std::string_view i_logText, std::string_view i_stackTrace, engine::LogLevel i_type);
    void Btn_OnOff();

  private:
    void ShowScrollView();
    engine::Subscription listener_;
};
