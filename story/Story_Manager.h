#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// One story chapter after a repaid instalment: its picture and text, and an exit to the zoo that
// comes up after a second. The twelfth chapter starts the search for the girl.
class Story_Manager : public engine::Component {
  public:
    static constexpr int kChapters = 12;

    // Set by the scene.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _btnObj;
    engine::Ref<engine::GameObject> _nextObj;
    std::vector<engine::Ref<engine::GameObject>> _storyObj;  // one picture a chapter, in order

    static void Methods(engine::MethodTable<Story_Manager>& table);
    void Start() override;

    void Btn_Exit();
    void btn_set();

    // The chapter of a count of paid instalments: the table has chapters 1 to 12 only.
    static int Chapter(int syakinCnt);
};
