#pragma once

#include "framework/SingletonComponent.h"

namespace com::quenby::loomcraft {

// Saves the preference store when the app quits and when it loses focus while paused (on a phone
// the process may be killed from the background without another word).
class XPrefsAppListener : public SingletonComponent<XPrefsAppListener> {
  public:
    void Init();
    void NormalSave();
    void HookListener() {}

    void Start() override;
    void OnApplicationPause(bool paused) override { isPause = paused; }
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace com::quenby::loomcraft
