/*
 * Registers two named templates, portrait and landscape, which build one and the same dialog from
 * two sets of measurements. BuildPanel creates the object tree and stores the parts a
 * SimpleWebview works on in that component's fields, so the view needs no lookups by name. The
 * labels start empty and the tile list has no shown tiles. Both orientations share one pop-up
 * animator controller. Registration has to come before a panel is requested by its template name.
 */
#include "scenes/WebviewPanelPart.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/webview/GViewButton.h"
#include "framework/webview/SimpleWebview.h"
#include "scenes/SceneUi.h"

namespace scenes {

namespace {

using com::quenby::loomcraft::webview::GViewButton;
using com::quenby::loomcraft::webview::SimpleWebview;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kPanelOrder = 90;  // over every screen of the game
constexpr Color kDim = Color::From255(0, 0, 0, 170);
constexpr Color kWindow = Color::From255(250, 250, 255);
constexpr Color kHeader = Color::From255(60, 120, 200);
constexpr Color kInk = Color::From255(40, 44, 56);
constexpr Color kClose = kCloseFace;
constexpr Color kTileBack = Color::From255(225, 230, 240);

// Where the window and its parts sit, by orientation. Tiles are 800 wide; the list shrinks them to
// the window.
struct PanelLayout {
    Vector2 screen;
    Vector2 window;
    // Factor on the list's contents, chosen so a tile fits the list area: in portrait 800 * 0.62 =
    // 496 inside 540, in landscape 800 * 0.5 = 400 inside 960.
    float listScale;
};
constexpr PanelLayout kPortrait{{640, 1136}, {580, 1000}, 0.62f};
constexpr PanelLayout kLandscape{{1136, 640}, {1000, 600}, 0.5f};

// The dialog waits small and pops up to its size once "createDialog" is set.
std::shared_ptr<const engine::AnimatorController> DialogPop() {
    // Built on the first call and then shared by every panel; it is const from there on, so one
    // panel can't alter another's animation.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddBool("createDialog");
        made->AddState({.name = "Waiting", .loop = false, .scaleKeys = {{0.0f, {0.9f, 0.9f, 1.0f}}}});
        // The first key repeats Waiting's scale of 0.9, so the switch between the states shows no
        // jump.
        made->AddState({.name = "Shown",
                        .length = 0.2f,
                        .loop = false,
                        .scaleKeys = {{0.0f, {0.9f, 0.9f, 1.0f}}, {0.2f, {1.0f, 1.0f, 1.0f}}}});
        // No transition leads out of Shown, so clearing "createDialog" later does not shrink the
        // dialog again.
        made->AddTransition({.from = "Waiting", .to = "Shown", .conditions = {{"createDialog"}}});
        return made;
    }();
    return controller;
}

GameObject* BuildTile(GameObject* parent) {
    GameObject* tile =
        AddElement("ItemSample", parent, {0, 0}, {static_cast<float>(GViewButton::BaseWidth), 400});
    tile->AddComponent<engine::RawImage>()->color = Color::white();
    tile->AddComponent<GViewButton>();
    return tile;
}

GameObject* BuildPanel(GameObject* parent, const std::string& name, const PanelLayout& layout) {
    GameObject* root = AddElement(name, parent, {0, 0}, layout.screen);
    root->AddComponent<engine::Canvas>(kPanelOrder);
    auto* view = root->AddComponent<SimpleWebview>();

    // The animator sits on this child and not on the root, so its scale keys act on the dimming
    // and the window together and leave the root's own scale alone.
    GameObject* canvas = AddElement("WebviewCanvas", root, {0, 0}, layout.screen);
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<engine::Animator>()->SetController(DialogPop());
    view->WebviewCanvas = canvas;
    AddImage("Dimming", canvas, {0, 0}, layout.screen, kDim);
    GameObject* window = AddImage("WebViewPanel", canvas, {0, 0}, layout.window, kWindow)->gameObject();
    view->WebViewPanel = window;

    // Positions count from the window's centre, so these are its top and right edges. In portrait
    // top is 500, and the 140-high header centred at 430 covers 360 to 500.
    const float top = layout.window.y / 2.0f;
    const float right = layout.window.x / 2.0f;
    AddImage("Header", window, {0, top - 70}, {layout.window.x, 140}, kHeader);
    view->TitleText =
        AddLabel("TitleText", window, {-60, top - 70}, {layout.window.x - 200, 130}, "", 36, Color::white());
    // In portrait this spans x 170 to 270, while the title ends at 130, so a long title can't run
    // under the countdown.
    view->CountDownText =
        AddLabel("CountDownText", window, {right - 70, top - 70}, {100, 100}, "", 52, Color::white());
    view->ContentText = AddLabel("ContentText", window, {0, 0}, {layout.window.x - 60, 80}, "", 28, kInk);

    // The 320 taken off leaves room for header and close button: in portrait the list runs from
    // -360 to 320, between the header's lower edge at 360 and the button's upper edge at -372.
    GameObject* list =
        AddImage("ListArea", window, {0, -20}, {layout.window.x - 40, layout.window.y - 320}, kTileBack)
            ->gameObject();
    // Starts with no height, 16 units below the list's top edge.
    GameObject* contents = AddElement("ItemContents", list, {0, (layout.window.y - 320) / 2.0f - 16},
                                      {static_cast<float>(GViewButton::BaseWidth), 0});
    contents->transform().localScale = {layout.listScale, layout.listScale, 1.0f};
    view->ItemContents = contents;
    // The tile template stays outside the list: the list's children are the shown tiles.
    GameObject* sample = engine::Resources::Build(BuildTile, window);
    sample->SetActive(false);
    view->ItemSample = sample->GetComponent<GViewButton>();

    engine::Button* close =
        AddButton("CloseButton", window, {0, -top + 80}, {300, 96}, "", {.face = kClose, .fontSize = 36});
    view->CloseButton = close;
    // Relies on AddButton making the caption the button's first child, even for an empty caption.
    view->CloseButtonText = close->gameObject()->GetChild(0)->GetComponent<engine::Text>();
    return root;
}

}  // namespace

// The lambdas capture nothing and read only constants, so they stay valid after this call returns.
void RegisterWebviewPanels() {
    engine::Resources::RegisterTemplate("LCWebview/WebviewPanel_portrait", [](GameObject* parent) {
        return BuildPanel(parent, "WebviewPanel_portrait", kPortrait);
    });
    engine::Resources::RegisterTemplate("LCWebview/WebviewPanel_landscape", [](GameObject* parent) {
        return BuildPanel(parent, "WebviewPanel_landscape", kLandscape);
    });
}

}  // namespace scenes
