#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Kyugo_Manager;

// One row of the rescue list: number, picture and name once rescued, "？？？" before; a tap fills
// the shared detail panel with the person's line, or with where they can be found.
class Kyugo_Page_Pre : public engine::Component {
  public:
    static constexpr int kPeople = 21;
    static constexpr std::string_view kUnknown = "？？？";

    // Set by the scene.
    std::array<std::string, kPeople> _kyugoSprite;  // the people's pictures, by number
    std::string _question;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text_No;
    engine::Ref<engine::Text> _text_Name;
    engine::Ref<Kyugo_Manager> _kyugo_Manager;
    engine::Ref<engine::Text> _text_up_name;
    engine::Ref<engine::Text> _text_up_setumei;
    // The panel shows the person whole: one figure a person, and the question mark.
    std::array<engine::Ref<engine::GameObject>, kPeople> _image_up;
    engine::Ref<engine::GameObject> _image_up_question;

    // Set by the code.
    int _nam = 0;
    int _kyugo = 0;
    bool _get = false;

    static void Methods(engine::MethodTable<Kyugo_Page_Pre>& table);

    void Message_Syoki_Set(std::vector<int> nam);
    void Btn_Ok();

    // Where a person not yet rescued can be found, as the panel says it.
    static std::string Hint(int row, int kyugo, int language);

  private:
    void show_panel_figure() const;
};
