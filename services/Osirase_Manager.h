#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The zoo's news from our content server: a button that opens the panel at any time, and the panel
// opening by itself once for each new news id after the tutorial.
class Osirase_Manager : public engine::Component {
  public:
    static constexpr const char* kNewsFile = "/news.csv";

    // Set by the scene.
    engine::Ref<engine::GameObject> _btn_oshirase;
    engine::Ref<engine::GameObject> _osirase;
    engine::Ref<engine::Text> _text;

    std::vector<std::vector<std::string>> _csvDatas;

    static void Methods(engine::MethodTable<Osirase_Manager>& table);
    void Start() override;

    void Btn_Osirase(bool chk);
    void oshirase_set();

  private:
    void NewsArrived(std::vector<std::vector<std::string>> rows);
};
