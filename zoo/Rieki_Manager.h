#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

class Character_Message_Manager;
class UI_Coin_Manager;
class Rieki_Zoo;
class Zoo_Set;

// The zoo's income: an offline pass settles from the saved stamps what came due while the zoo was
// not running (at the start and on every resume) and shows it in the away-income popup; then a
// real-time pass pays each feeding as it comes due, with a coin flying from the animal.
class Rieki_Manager : public engine::Component {
  public:
    static constexpr int kPens = Zoo_Small_Sprite_Manager::kAnimals / Zoo_Small_Sprite_Manager::kPerPen;
    static constexpr int kCycleGuard = 1000;
    static constexpr float kFirstPassDelay = 0.2f;

    using Animals = std::array<engine::Ref<Rieki_Zoo>, Zoo_Small_Sprite_Manager::kAnimals>;
    using Pens = std::array<engine::Ref<Zoo_Set>, kPens>;

    // Set by the scene.
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;
    Animals _zoo_0, _zoo_1, _zoo_2, _zoo_3;
    engine::Ref<engine::GameObject> _rieki_canvas;
    engine::Ref<engine::Text> _text_rieki;
    Pens _zoo_set0, _zoo_set1, _zoo_set2, _zoo_set3;
    // The scene's message box: the popup waits until the box and the panels beside it are closed.
    engine::Ref<Character_Message_Manager> _character_Message_Manager;

    // Run-time.
    int _rieki_total = 0;
    std::vector<int> zoo_nam_0, zoo_nam_1, zoo_nam_2, zoo_nam_3;  // the animals in the zoo, by number
    bool _old_time_chk = false;

    static void Methods(engine::MethodTable<Rieki_Manager>& table);
    void Start() override;
    void Update() override;
    // The app's pause (a minimised or hidden window) stops the zoo; the resume settles the pause.
    // Focus alone changes nothing: a window in view but not in front keeps paying in real time.
    void OnApplicationPause(bool paused) override;

    void old_time_cnt();
    int old_time_rieki(int stg);
    void real_time_cnt();
    void Btn_Exit();

    // The animal's stamp in the save record; null (and logged) for an area outside 0 to 3.
    static std::int64_t* Time_Old(int stg, int nam);
    // Settles one animal by the offline rules up to `now`: every full interval its pen has feed for
    // pays once, and the seconds run towards the next feeding stay on its stamp. `position` is the
    // animal's place in its area's list, for the log.
    static int Settle(int stg, int nam, std::int64_t now, std::size_t position);

  private:
    std::vector<int>& List(int stg);
    Rieki_Zoo* Animal(int stg, int nam) const;
    Zoo_Set* Pen(int stg, int basyo) const;
    void RedrawPen(int stg, int nam, int esa) const;
    void Pay(int stg, int nam, int amount) const;
    static bool TutorialRuns();
    engine::Routine show_when_free();

    bool _paused = false;
    bool _waiting = false;  // the popup waits for its turn
};
