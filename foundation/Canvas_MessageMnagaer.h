#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/MessageWindow.h"

// The kept dialog host: one for the whole process, holding at most one button dialog at a time and
// showing short toasts above the screens.
class Canvas_MessageMnagaer : public engine::Component {
  public:
    static constexpr std::string_view kTag = "MessageWindow_Mangaer";
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kToastY = -350.0f;

    // Set by the scene.
    engine::Ref<engine::GameObject> _my_Canvas;
    std::string _masage_haikei;
    std::string _btn_haikei;
    std::string _font;

    // Set by the code.
    engine::Ref<engine::GameObject> _mesageWindow;
    engine::Ref<MessageWindow> _mesageScript;

    static void Methods(engine::MethodTable<Canvas_MessageMnagaer>& table);
    void Start() override;

    // Replaces the open button dialog by a new one.
    void Btn_Message(std::string message_function, const std::string& masage_text,
                     const std::vector<std::string>& btn_moji, engine::GameObject* call_obj);
    void Window_Destroy();
    void Message_Put(std::string moji);

  private:
    engine::Routine massage(std::string moji);
};
