/*
 * Loads the preference store when the component starts and saves it from the quit and focus
 * callbacks, keeping its game object alive across scene loads.
 */
#include "framework/prefs/XPrefsAppListener.h"

#include "engine/core/GameObject.h"
#include "framework/prefs/XPrefs.h"

namespace com::quenby::loomcraft {

void XPrefsAppListener::Init() {
    XPrefs::Init();
}

void XPrefsAppListener::NormalSave() {
    XPrefs::Save();
}

void XPrefsAppListener::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    XPrefs::Init();
}

void XPrefsAppListener::OnApplicationFocus(bool focused) {
    isFocus = focused;
    // The pause callback must already have set isPause, otherwise losing focus saves nothing.
    if (isPause && !isFocus) NormalSave();
}

void XPrefsAppListener::OnApplicationQuit() {
    XPrefs::Save();
}

}  // namespace com::quenby::loomcraft
