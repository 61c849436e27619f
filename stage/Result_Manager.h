#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stage/Ad_Serifu_Mangaer.h"

// The result screen over the stage at the end of a run: one truck for each animal block dug and
// each person rescued, then its button back to the zoo (or to the ending once the girl has been
// rescued). From the second area on, every few exits it shows the framework's interstitial first.
class Result_Manager : public engine::Component {
  public:
    // Character pictures.
    static constexpr int kNothingFound = 0;
    static constexpr int kSomethingFound = 1;
    static constexpr int kFinishedEmpty = 2;
    static constexpr int kFinishedFound = 3;

    // Set by the scene; the references are required.
    engine::Ref<engine::GameObject> _canvas_Result;
    engine::Ref<engine::GameObject> _mirelund_Pre;  // truck template, built with Resources::Build
    engine::Ref<engine::GameObject> _target_obj;    // parent of the trucks
    engine::Ref<engine::Text> _text_btn;
    engine::Ref<engine::Image> _playerImage;
    std::array<std::string, 4> _playerSprite;
    engine::Ref<Ad_Serifu_Mangaer> _ad_Serifu_Mangaer;

    std::vector<int> _list_mirelund;
    std::vector<int> _list_kyugo;
    bool _seika_ari = false;

    static void Methods(engine::MethodTable<Result_Manager>& table);
    void Start() override;

    // Opens the screen with the run's dug numbers and rescue numbers; only the first call of a
    // run counts, however many endings asked for it.
    void Syoki_Set(std::vector<int> zoo, std::vector<int> kyugo);
    void Next_Car();
    void Btn_Exit();
    void Ad_Interstitial_End();

    bool opened() const { return _opened; }

  private:
    void ShowPicture(int index);
    void ShowButton(int row);
    // Counts this exit and says whether the paced interstitial is due now.
    static bool Interstitial_Due();

    bool _opened = false;
    bool _leaving = false;
};
