/*
 * Fills the scene with one canvas holding a title, the tutorial counter and four buttons, and puts
 * the replay button on an object of its own. No button logic lives here. Each button is wired to
 * the Test_Title component on the canvas under the button's own object name, so an entry in the
 * name list decides both the object and its listener.
 */
#include "scenes/devaids/TestTitleScene.h"

#include "devaids/Button_EffectPlay.h"
#include "devaids/Test_Title.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "scenes/SceneUi.h"
#include "scenes/devaids/DevAidsUi.h"

namespace scenes {

namespace {
constexpr engine::Color kBackground = engine::Color::From255(236, 232, 214);
}

void BuildTestTitleScene(engine::Scene&) {
    using engine::GameObject;
    // Created only when the search finds none, so an AudioManager that is already present isn't
    // doubled.
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    AddImage("Background", canvas, {0, 0}, {640, 1136}, kBackground)->raycastTarget = false;
    AddLabel("Title", canvas, {0, 420}, {600, 80}, "Test_Title", 48, kDevInk);
    AddDevTutorialCounter(canvas, 340);

    auto* title = canvas->AddComponent<Test_Title>();
    const char* names[] = {"Btn_Review", "Btn_BGM_Start", "Btn_Bgm_Stop", "Btn_Snd"};
    const char* captions[] = {"Stage", "BGM start", "BGM stop", "Sound"};
    // The buttons run downward at y = 180, 60, -60 and -180. Names and captions are paired by
    // index, so both lists must stay in step.
    for (int i = 0; i < 4; ++i)
        AddButton(names[i], canvas, {0, 180.0f - 120.0f * static_cast<float>(i)}, {300, 90}, captions[i],
                  kDevButtonLook)
            ->AddListener(title, names[i]);
    GameObject::Create("Button_EffectPlay")->AddComponent<Button_EffectPlay>();
}

}  // namespace scenes
