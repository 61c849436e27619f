#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Character_Message_Manager;
class Tutorial_Serifu_Manager;
class Tutorial_Btn_Manager;
class UI_Coin_Manager;

// Leads a new player through the tutorial in the zoo, the stage and the laboratory: at the scene's
// start and at each step within it, it opens the current step's line in the speaker box or hands
// over to the button step. It also shows the girl's two messages that follow the last chapter and the
// ending.
class Tutorial_Manager : public engine::Component {
  public:
    // Set by the scene (required).
    engine::Ref<Tutorial_Serifu_Manager> _tutorial_Serifu_Manager;
    engine::Ref<engine::GameObject> _canvas_Serifu;
    engine::Ref<Tutorial_Btn_Manager> _tutorial_Btn_Manager;
    // Set by the scenes that have them: without a message box the girl's messages are skipped; the
    // gift at the tutorial's end is paid where the coin counter stands (the zoo).
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;
    // Set by the scene: places the speaker box for the line of a count just before it opens, so that
    // the box stands clear of what the line talks about.
    std::function<void(int count)> _placeLine;

    static void Methods(engine::MethodTable<Tutorial_Manager>& table);
    void Start() override;

    void Syoki_Set();
    void Message_End();
    void Message_End_Kanojyo();

    // What a scene shows at a tutorial count.
    struct Step {
        enum class Kind { Nothing, Quiet, Line, Button } kind = Kind::Nothing;
        int row = 0;          // the line's row of the tutorial texts
        bool player = false;  // the player speaks it, not the director
    };
    static Step StepFor(std::string_view scene, int count, bool storageEmpty);

  private:
    void Kanojyo_Message();
    void Open_Line(int row, bool player);
    engine::Routine Line_After_Frame(int row, bool player);
    void Hide_Serifu();
};
