#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Tutorial_Manager;
class Labo_Manager;
class Hokanko_Manager;
class Capsule_Manager;
class Ice_Open_Manager;
class Canvas_Scroll;
class BtnMenu_Manager;
class TansakuEria_Manager;

// The tutorial's button step: the screen dims, one control is highlighted with a pointing finger,
// and a press on the highlight calls that control's handler and moves the tutorial on.
class Tutorial_Btn_Manager : public engine::Component {
  public:
    // Set by every scene that runs the tutorial (required).
    engine::Ref<Tutorial_Manager> _tutorial_Manager;
    engine::Ref<engine::GameObject> _canvas_Serifu;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _yubiObj;
    engine::Ref<engine::RectTransform> _btnRect;
    // The screens the steps press on: each scene sets those its steps use. A step whose screen is
    // missing logs an error and stays where it is.
    engine::Ref<Labo_Manager> _labo_Manager;
    engine::Ref<Hokanko_Manager> _hokanko_Manager;
    engine::Ref<Capsule_Manager> _capsule_Manager;
    engine::Ref<Ice_Open_Manager> _ice_Open_Manager;
    engine::Ref<Canvas_Scroll> _canvas_Scroll;
    engine::Ref<BtnMenu_Manager> _btnMenu_Manager;
    engine::Ref<TansakuEria_Manager> _tansakuEria_Manager;
    // Set by the scene: how far the finger's drawing reaches to the right of its tip and above it.
    // The finger points at the highlight's right edge, not its middle, so that it never hides the
    // control's caption; a highlight too wide for the finger beside it has the finger just under it.
    float _yubiReach = 0.0f;
    float _yubiRise = 0.0f;

    // Where the highlight stands for a count, on the 640 x 1136 canvas with its origin in the middle.
    struct Highlight {
        int count;
        engine::Vector2 size;
        engine::Vector2 position;
        bool finger = true;
    };
    static const Highlight* HighlightFor(int count);
    // Where the finger's tip goes for a highlight: at its right edge, or where the finger would
    // leave the 640-wide canvas there, under the highlight's right end.
    static engine::Vector2 FingerFor(const Highlight& highlight, float reach, float rise);

    static void Methods(engine::MethodTable<Tutorial_Btn_Manager>& table);
    void Awake() override;

    void Syoki_Set();
    void Btn_End();

  private:
    template <class T>
    T* StepTarget(const engine::Ref<T>& target, std::string_view field) const;
    void Tutorial_Syoki_Set();
    void Thaw_First_Ice(Capsule_Manager& capsules);
};
