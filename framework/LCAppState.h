#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/OnEvent.h"
#include "framework/SingletonComponent.h"

namespace com::quenby::loomcraft {

// Turns the engine's pause and focus notifications into the bus events APP_ISBACKGROUND and
// APP_ISFOCUS, and runs the actions bound to them by name. Only focus changes while paused count:
// losing focus then means going to the background, regaining it means coming back.
class LCAppState : public SingletonComponent<LCAppState> {
  public:
    using Action = std::function<void()>;
    // Named actions in the order they were first bound; binding a name again replaces its action.
    using ActionMap = std::vector<std::pair<std::string, Action>>;

    void Initialize() {}
    void BindEvent_OnGameInBackgroud(Action action, std::string eventName);
    void BindEvent_OnGameIsFocused(Action action, std::string eventName);
    void UnBindEvent(std::string_view eventName);

    void OnGameInBackgroud(int key, const EventParams& paramList);
    void OnGameIsFocused(int key, const EventParams& paramList);

    void Awake() override;
    void OnApplicationPause(bool paused) override { isPause = paused; }
    void OnApplicationFocus(bool state) override;
    void OnDestroy() override;

    bool isPause = false;
    bool isFocus = false;
    ActionMap OnGameInBackgroudEvents;
    ActionMap OnGameIsFocusedEvents;

  private:
    static void BindNamed(ActionMap& map, Action action, std::string eventName);
    // Over a copy: an action may bind or unbind while the actions run.
    static void RunAll(const ActionMap& map);
};

}  // namespace com::quenby::loomcraft
