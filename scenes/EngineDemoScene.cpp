/*
 * Builds a test screen entirely in code: a row of ice blocks, a coin and a walking figure seen by
 * a camera, and over them a card with texts, buttons, a gauge, a touch pad and pictures. One
 * component on the canvas keeps the state; buttons reach it through bound method names and the pad
 * through lambdas. The builder creates each widget first and then hands it to that component as a
 * reference, which the handlers check before use. A second canvas holds a cover that one handler
 * both shows and hides.
 */
#include "scenes/EngineDemoScene.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneUi.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kInk = Color::From255(30, 36, 48);
constexpr Color kPanel = Color::From255(240, 246, 250, 235);
constexpr Color kButton = Color::From255(90, 160, 220);
constexpr Color kWhite = Color::white();

// The demo's screen logic: what its buttons and pad call.
class EngineDemoPanel : public engine::Component {
  public:
    // The builder fills these in after adding the component; while one is empty, the change to
    // that object is skipped.
    engine::Ref<engine::Text> countLabel;
    engine::Ref<engine::Image> gauge;
    engine::Ref<engine::Text> padLabel;
    engine::Ref<GameObject> overlay;
    engine::Ref<GameObject> player;

    // Buttons find their handler by these strings, so each must match the name given to
    // AddListener in the builder. PadState is not bound because the pad's lambdas call it
    // directly.
    static void Methods(engine::MethodTable<EngineDemoPanel>& table) {
        table.Bind("Btn_Count", &EngineDemoPanel::Btn_Count);
        table.Bind("Btn_Fill", &EngineDemoPanel::Btn_Fill);
        table.Bind("Btn_Overlay", &EngineDemoPanel::Btn_Overlay);
    }

    void Update() override {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) engine::Log::Info("EngineDemo: back key");
        if (GameObject* walker = player.get()) {
            // Held by reference, so the new x goes straight into the object's transform. Scaling
            // by the frame time gives 1.5 units a second at any frame rate: a frame of 0.02 s
            // moves the walker 0.03 units.
            engine::Vector3& at = walker->transform().localPosition;
            at.x += direction_ * 1.5f * engine::Time::deltaTime();
            if (at.x > 2.5f || at.x < -2.5f) direction_ = -direction_;
        }
    }

    // The step is the number given to AddListener, 1 for the button built below. The total still
    // grows when the label is gone, since only the text change depends on it.
    void Btn_Count(int step) {
        count_ += step;
        if (auto* label = countLabel.get()) label->text = fmt::format("Count: {}", count_);
        engine::Log::Info(fmt::format("EngineDemo: count {}", count_));
    }

    void Btn_Fill() {
        auto* bar = gauge.get();
        if (!bar) return;
        // Climbs by quarters and wraps: from the starting 0.5, presses give 0.75, 1.0, 0.0 and
        // 0.25. Quarters are exact in a float, so a full gauge meets the 1.0 test and the next
        // press empties it.
        bar->fillAmount = bar->fillAmount >= 1.0f ? 0.0f : bar->fillAmount + 0.25f;
        engine::Log::Info(fmt::format("EngineDemo: gauge {:.2f}", bar->fillAmount));
    }

    // The card's button and the cover itself both call this, so it flips the current state instead
    // of taking a wanted one.
    void Btn_Overlay() {
        if (GameObject* cover = overlay.get()) cover->SetActive(!cover->activeSelf());
        engine::Log::Info("EngineDemo: overlay");
    }

    void PadState(const char* state) {
        if (auto* label = padLabel.get()) label->text = state;
        engine::Log::Info(fmt::format("EngineDemo: pad {}", state));
    }

  private:
    int count_ = 0;
    // Sign of the walk along x: 1 goes towards larger x, -1 back.
    float direction_ = 1.0f;
};

// Every demo button is the same size, its caption a little inside it.
constexpr Vector2 kButtonSize{260, 80};
// The inset is taken off the button's size, so a 260 by 80 button has a caption box of 240 by 70.
constexpr ButtonLook kButtonLook{.face = kButton, .fontSize = 28, .ink = kWhite, .captionInset = {20, 10}};

void BuildWorld() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0, 0, -10};
    auto* view = camera->AddComponent<engine::Camera>();
    // Half the height of the view in world units, so 11.36 units are visible from top to bottom.
    view->orthographicSize = 5.68f;
    view->backgroundColor = Color::From255(120, 170, 205);

    // Seven blocks centred on x = 0, from -2.7 to 2.7. At 0.86 wide and 0.9 apart they leave gaps
    // of 0.04.
    for (int column = 0; column < 7; ++column) {
        GameObject* block = GameObject::Create(fmt::format("Ice_{}", column));
        block->transform().localPosition = {-2.7f + 0.9f * static_cast<float>(column), -4.4f, 0};
        // Columns 0, 3 and 6 get the hard picture, the other four the soft one.
        block->AddComponent<engine::SpriteRenderer>(column % 3 == 0 ? "Ice_Hard" : "Ice_Soft",
                                                    Vector2(0.86f, 0.86f));
    }
    GameObject* coin = GameObject::Create("Coin");
    coin->transform().localPosition = {2.0f, -3.4f, 0};
    // Lower than the walker's order of 2, so the walker is drawn over the coin when it passes x =
    // 2.0.
    coin->AddComponent<engine::SpriteRenderer>("Coin", Vector2(0.6f, 0.6f))->sortingOrder = 1;
}

}  // namespace

void BuildEngineDemoScene(engine::Scene&) {
    BuildWorld();
    GameObject* walker = GameObject::Create("Player");
    walker->transform().localPosition = {0, -3.4f, 0};
    walker->AddComponent<engine::SpriteRenderer>("Player", Vector2(0.9f, 1.0f))->sortingOrder = 2;

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = canvas->AddComponent<EngineDemoPanel>();
    // The walker is a world object outside the canvas; the panel moves it from its own Update.
    panel->player = walker;

    engine::Image* cardImage = AddImage("Card", canvas, {0, 130}, {600, 780}, kPanel);
    cardImage->raycastTarget = false;
    GameObject* card = cardImage->gameObject();
    AddLabel("Title", card, {0, 340}, {560, 60}, "Mirelund engine demo", 40, kInk);
    AddLabel("Chinese", card, {0, 270}, {560, 50}, "冰冻动物园：救出动物，赚取金币。", 30, kInk);
    AddLabel("Thai", card, {0, 205}, {560, 56}, "สวนสัตว์น้ำแข็ง ที่นี่มีสัตว์ป่ามากมาย", 30, kInk);
    AddLabel("Mixed", card, {0, 115}, {540, 110},
             "Latin, 中文 and ไทย share one paragraph here, wrapped to the width of its box.", 24, kInk,
             engine::TextAnchor::UpperLeft);

    engine::Button* count = AddButton("Btn_Count", card, {-145, 10}, kButtonSize, "Count: 0", kButtonLook);
    count->AddListener(panel, "Btn_Count", 1);
    // AddButton returns only the button, so the caption it made as a child is looked up here. The
    // caption's first text must agree with the counter's starting value of 0.
    panel->countLabel = count->gameObject()->GetComponentInChildren<engine::Text>();
    AddButton("Btn_Fill", card, {145, 10}, kButtonSize, "Fill", kButtonLook)->AddListener(panel, "Btn_Fill");

    engine::Image* frame = AddImage("Gauge_Frame", card, {0, -80}, {540, 36}, Color::From255(60, 70, 90));
    frame->raycastTarget = false;
    // Four units smaller than the frame on every side, which leaves the frame visible as a border.
    GameObject* bar = AddElement("Gauge", frame->gameObject(), {0, 0}, {532, 28});
    auto* gauge = bar->AddComponent<engine::Image>("Gauge");
    gauge->type = engine::ImageType::Filled;
    gauge->fillAmount = 0.5f;
    gauge->raycastTarget = false;
    panel->gauge = gauge;

    GameObject* pad = AddElement("Pad", card, {-145, -190}, {260, 130});
    pad->AddComponent<engine::Image>("Touch_Pad");
    auto* trigger = pad->AddComponent<engine::EventTrigger>();
    // The lambdas hold a plain pointer to the panel, which sits on the canvas above the pad in the
    // object tree.
    trigger->Add(engine::EventTriggerType::PointerDown,
                 [panel](const engine::PointerEventData&) { panel->PadState("Down"); });
    trigger->Add(engine::EventTriggerType::PointerUp,
                 [panel](const engine::PointerEventData&) { panel->PadState("Up"); });
    panel->padLabel = AddLabel("Pad_State", pad, {0, -45}, {240, 36}, "Up", 24, kInk);

    GameObject* pictures = AddElement("Pictures", card, {145, -190}, {260, 130});
    // Centres at -65 and 65 with a width of 120 leave 10 units between the pictures. Each object's
    // name is also the name of the picture it shows.
    for (int i = 0; i < 2; ++i) {
        GameObject* picture =
            AddElement(i == 0 ? "Zoo_Penguin" : "Zoo_Seal", pictures, {-65.0f + 130.0f * i, 0}, {120, 120});
        picture->AddComponent<engine::Image>(picture->name())->raycastTarget = false;
    }
    AddButton("Btn_Overlay", card, {0, -320}, kButtonSize, "Overlay", kButtonLook)
        ->AddListener(panel, "Btn_Overlay");

    GameObject* top = GameObject::Create("Overlay_Canvas");
    top->AddComponent<engine::Canvas>(10);
    GameObject* cover = GameObject::Create("Overlay", top);
    cover->AddComponent<engine::RectTransform>()->Stretch();
    // Gives the cover a surface to touch over its whole stretched area. The label on it ignores
    // pointers, so a tap on the words still goes to the cover's button.
    cover->AddComponent<engine::Image>(Color::From255(0, 0, 0, 150));
    cover->AddComponent<engine::Button>()->AddListener(panel, "Btn_Overlay");
    AddLabel("Overlay_Text", cover, {0, 0}, {560, 120}, "Tap to close · 点击关闭 · แตะเพื่อปิด", 32, kWhite);
    // Hidden at the start, so the first Btn_Overlay call shows it.
    cover->SetActive(false);
    panel->overlay = cover;
}

}  // namespace scenes
