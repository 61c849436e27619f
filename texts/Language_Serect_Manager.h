#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The language picker panel: the player marks a language, and closing the panel applies it. Offered by
// the first-start scene and by the settings panel.
class Language_Serect_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas;  // the panel, shown while it is open
    std::vector<engine::Ref<engine::GameObject>>
        _mark;                                 // one mark per language id: 0 Chinese, 1 English, 2 Thai
    engine::Ref<engine::GameObject> _btn_tai;  // the Thai button
    int _serect_language = 0;                  // marked on the panel, not yet applied

    static void Methods(engine::MethodTable<Language_Serect_Manager>& table);
    void Awake() override;

    // Opens the panel with the current language marked.
    void Syoki_Set();
    void chk_mark(int nam);
    void taigo_chk();
    // The language buttons, each with its language id.
    void Btn_Chk(int nam);
    // The closing button: applies the marked language.
    void Btn_Exit();
};
