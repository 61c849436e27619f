#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Language_Serect_Manager;

// The zoo's settings and credits panel: sound switches, the language picker, our links, the review
// panel and the support page.
class Cregit_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas;
    std::array<std::string, 2> _Sprite_OnOff;  // a switch button's two looks; the chosen one wears [1]
    std::array<engine::Ref<engine::Image>, 2> _btn_Sprite_Se;   // off button, on button
    std::array<engine::Ref<engine::Image>, 2> _btn_Sprite_Bgm;  // off button, on button
    engine::Ref<Language_Serect_Manager> _language_Serect_Manager;

    static void Methods(engine::MethodTable<Cregit_Manager>& table);
    void Start() override;

    void Hyouji_Set();
    void Btn_Se(int nam);
    void Btn_Bgm(int nam);
    void koukaon_set(int nam);
    void bgm_set(int nam);
    void Btn_Language();
    void Btn_Cr();
    void Btn_Privacy();
    void Btn_Review();
    void Btn_Toiawase();
    void Btn_Exit();

  private:
    // Shows which of the pair is chosen and stores 0 or 1; another value changes nothing.
    void SwitchSet(int nam, std::array<engine::Ref<engine::Image>, 2>& buttons, float& volume);
};
