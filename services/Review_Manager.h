#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class Canvas_MessageMnagaer;
class Character_Message_Manager;

// Once a second area is open, the zoo now and then asks whether the game is fun; a yes shows the
// review panel, whose button leads to the store page.
class Review_Manager : public engine::Component {
  public:
    static constexpr std::string_view kTag = "Review_Manager";
    static constexpr int kTanosiiRow = 0;
    static constexpr int kSorryRow = 3;
    static constexpr int kTanosiiPortrait = 7;
    static constexpr int kSorryPortrait = 6;

    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas;  // the review panel
    engine::Ref<Canvas_MessageMnagaer> messageWindow_Mangaer;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;

    static void Methods(engine::MethodTable<Review_Manager>& table);
    void Start() override;

    void Hyouji_Tanosii();
    void Message_Tanoshi(int nam);
    void Message_Exit();
    void Review_Set();
    void Message_Set();
    void Btn_OK();
    void Btn_NG();
    void Btn_Chk(int nam);

  private:
    engine::Routine ask_when_free();
};
