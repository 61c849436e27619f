#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

// Every fifth zoo start after the tutorial, a banner for another of our games, picked at random
// from the content server's list.
class Ad_Jisya_Manager : public engine::Component {
  public:
    static constexpr const char* kListFile = "/url_text.csv";

    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _ad_jisya;
    engine::Ref<engine::RawImage> _ad_RawImage;

    std::string _ad_url;
    int _ad_nam = 0;

    static void Methods(engine::MethodTable<Ad_Jisya_Manager>& table);
    void Start() override;

    void ad_set();
    // Fetches the list and one game's picture for the panel that ad_set showed.
    void Banner_DL();
    void Bnt_DL();
    void Btn_Exit();

  private:
    void ListArrived(const std::vector<std::vector<std::string>>& rows);
};
