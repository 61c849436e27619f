#include "scenes/zoo/ZooScene.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/AudioManager.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "scenes/PlaceholderLook.h"
#include "scenes/SceneUi.h"
#include "scenes/SharedParts.h"
#include "scenes/TutorialPart.h"
#include "scenes/devaids/GameTestPanel.h"
#include "scenes/tansaku/TansakuStageParts.h"
#include "scenes/zoo/ZooBookPart.h"
#include "scenes/zoo/ZooChooserPart.h"
#include "scenes/zoo/ZooKanojyoPart.h"
#include "scenes/zoo/ZooKyugoPart.h"
#include "scenes/zoo/ZooOwnParts.h"
#include "scenes/zoo/ZooSceneParts.h"
#include "scenes/zoo/ZooServiceParts.h"
#include "scenes/zoo/ZooSyakinPart.h"
#include "scenes/zoo/ZooVisitorPart.h"
#include "stage/UI_Coin_Manager.h"
#include "zoo/BtnMenu_Manager.h"
#include "zoo/Canvas_Scroll.h"
#include "zoo/Zoo_Canvas_Btn.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kCanvasSize{640.0f, 1136.0f};
constexpr float kPageWidth = 640.0f;
constexpr Vector2 kCounterAt{150.0f, 520.0f};
constexpr float kPageButtonY = -407.0f;
constexpr Vector2 kPageButtonSize{84.0f, 84.0f};  // five of them leave room for the keeper and the visitor
constexpr Color kSky = Color::From255(150, 200, 235);
constexpr Color kMainGround = Color::From255(226, 214, 170);
constexpr Color kButtonOn = Color::From255(250, 200, 80);
constexpr Color kButtonOff = Color::From255(120, 150, 190);
constexpr Color kButtonInk = Color::From255(30, 36, 48);
constexpr int kOrderGround = -10;

// Area grounds by page, the main page first.
constexpr Color kGrounds[] = {kMainGround, Color::From255(170, 214, 140), Color::From255(150, 200, 180),
                              Color::From255(190, 180, 220), Color::From255(200, 220, 230)};

// Portraits by the numbers the zoo's questions ask for: 0 the director, 4 the keeper, 5 the sales
// visitor, 6 notices, 7 congratulations, 8 the girl, 9 the ending.
// Each is drawn with a mark, so that it reads the same in every language.
std::vector<std::string> Portraits() {
    // The position in this list is the portrait's number, so an entry inserted in the middle would
    // shift every later portrait. Numbers 1, 2 and 3 are the assistant, the player and the
    // professor.
    constexpr Color kPeople = Color::From255(214, 176, 140);
    return {PlaceholderNear("Chara/Director", "☺", kPeople),
            PlaceholderNear("Chara/Assistant", "☺", Color::From255(240, 200, 170)),
            PlaceholderNear("Chara/Player", "☺", Color::From255(150, 190, 240)),
            PlaceholderNear("Chara/Professor", "☺", Color::From255(230, 230, 230)),
            PlaceholderNear("Chara/Keeper", "☺", Color::From255(90, 190, 90)),
            PlaceholderNear("Chara/Salesman", "$", Color::From255(120, 170, 230)),
            PlaceholderNear("Chara/Notice", "!", Color::From255(80, 210, 220)),
            PlaceholderNear("Chara/Congrats", "★", Color::From255(240, 180, 150)),
            PlaceholderNear("Chara/Girl", "❤", Color::From255(240, 170, 200)),
            PlaceholderNear("Chara/Ending", "✿", Color::From255(200, 180, 240))};
}

// Counts the main page plus the areas 0 to Stage_Open. With four areas, a saved 0 gives 2 pages
// and 3 gives 5. The clamp turns a negative value into 2 pages and a larger one into 5, which
// keeps the page index within kGrounds.
int PageCount() {
    return std::clamp(SaveData::Instance().Stage_Open, 0, ZooScene::kAreas - 1) + 2;
}

GameObject* BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* view = camera->AddComponent<engine::Camera>();
    KeepPortraitAspect(camera);
    // The orthographic size is half the visible height in world units, so 568 pixels are
    // converted. This makes a canvas pixel and a world pixel the same size on screen, which the
    // pens rely on to line up with their UI rows.
    view->orthographicSize = kCanvasSize.y / 2.0f / kZooPixelsPerUnit;
    view->backgroundColor = kSky;
    return camera;
}

// Makes the pages in ascending order, so that a page's place in worldPages is its number.
// ZooWorldPoint decides where each one stands.
void BuildWorldPages(ZooScene& zoo, int count) {
    GameObject* world = GameObject::Create("Zoo_World");
    for (int n = 0; n < count; ++n) {
        GameObject* page = GameObject::Create(fmt::format("World_Page_{}", n), world);
        const Vector2 at = ZooWorldPoint(n, {0.0f, 0.0f});
        page->transform().localPosition = {at.x, at.y, 0.0f};
        GameObject* ground = GameObject::Create("Ground", page);
        // Exactly the page's colour: a tinted placeholder cannot reach every light ground.
        auto* sprite = ground->AddComponent<engine::SpriteRenderer>(
            engine::SpriteLibrary::PlaceholderName("Zoo_Ground", kGrounds[n], " "),
            Vector2(kCanvasSize.x, kCanvasSize.y) * (1.0f / kZooPixelsPerUnit));
        // The lowest order of the world sprites keeps the ground behind fences and animals; it is
        // also set 5 units farther from the camera.
        sprite->sortingOrder = kOrderGround;
        ground->transform().localPosition = {0.0f, 0.0f, 5.0f};
        zoo.worldPages.push_back(page);
    }
}

// The scroll view over the whole screen, its strip and the strip's pages.
GameObject* BuildStrip(ZooScene& zoo, int count) {
    GameObject* view = AddElement("Scroll_View", zoo.canvas, {0.0f, 0.0f}, kCanvasSize);
    // Transparent, yet it gives the view a surface for drags that start on an empty part of a
    // page.
    view->AddComponent<engine::Image>(Color::clear());
    // In a window wider than the portrait screen the neighbouring pages stay hidden and untouchable.
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Scrolling is sideways only, stops as soon as the drag ends and cannot pass the first or last
    // page.
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // With the pivot moved to the left edge below, x -320 puts the strip's left edge on the view's
    // left edge, so page 0 is shown first. Each further page needs another -640; page 2 is in view
    // at -1600.
    GameObject* strip = AddElement("Zoo_Strip", view, {-kPageWidth / 2.0f, 0.0f},
                                   {kPageWidth * static_cast<float>(count), kCanvasSize.y});
    auto* rect = strip->GetComponent<engine::RectTransform>();
    rect->pivot = {0.0f, 0.5f};
    scroll->content = rect;
    for (int n = 0; n < count; ++n) {
        GameObject* page = AddElement(fmt::format("Page_{}", n), strip, {0.0f, 0.0f}, kCanvasSize);
        auto* pageRect = page->GetComponent<engine::RectTransform>();
        // The page is anchored to the strip's left edge before it is placed, because the position
        // is measured from the anchor. Page 0 is then centred at 320 and page 2 at 1600, whatever
        // the number of pages.
        pageRect->anchorMin = pageRect->anchorMax = {0.0f, 0.5f};
        pageRect->SetAnchoredPosition({kPageWidth * static_cast<float>(n) + kPageWidth / 2.0f, 0.0f});
        zoo.pages.push_back(page);
    }
    return strip;
}

// The template of one page button, copied by the map once for every page.
GameObject* BuildPageButtonTemplate(GameObject* parent, Canvas_Scroll* map) {
    // The page shown is the pressed-in tile; the others stand up, ready to press.
    const std::string on = art::ui::ButtonPicture(kButtonOn, art::ui::ButtonState::Pressed);
    const std::string off = art::ui::ButtonPicture(kButtonOff);
    engine::Ref<Canvas_Scroll> owner(map);
    GameObject* pattern = engine::Resources::Build(
        [owner, on, off](GameObject* under) {
            GameObject* button = AddElement("Btn_Zoo", under, {0.0f, kPageButtonY}, kPageButtonSize);
            auto* image = button->AddComponent<engine::Image>(off);
            auto* page = button->AddComponent<Zoo_Canvas_Btn>();
            page->_canvas_Scroll = owner;
            page->_image = image;
            page->_sprite = {on, off};
            page->_text_nam = AddLabel("Text", button, {0.0f, 0.0f}, kPageButtonSize, "", 40, kButtonInk);
            button->AddComponent<engine::Button>()->AddListener(page, "Btn_Set");
            AddAlertMark(button, {25.0f, 25.0f}, 34.0f);  // inside the button
            return button;
        },
        parent);
    pattern->SetActive(false);
    return pattern;
}

// Links the map to the strip it scrolls and to the camera. It must run before the pens are built,
// since each pen copies zoo.map, and after the message box exists.
void BuildMap(ZooScene& zoo, GameObject* strip) {
    auto* map = zoo.root->AddComponent<Canvas_Scroll>();
    map->_scrollcontent = strip->GetComponent<engine::RectTransform>();
    map->_cameraTransform = zoo.camera;
    // The page buttons hang on the canvas, not on the strip, so they stay in place while the pages
    // scroll. Being added after the strip, they are drawn above it.
    GameObject* buttons = AddElement("Canvas_Zoo_Btn", zoo.canvas, {0.0f, 0.0f}, kCanvasSize);
    map->_canvas_zoo_btn = buttons;
    map->_btn_zoo_Pre = BuildPageButtonTemplate(buttons, map);
    map->_character_Message_Manager = zoo.messageBox;
    zoo.map = map;
}

// Creates the records without the animals' pictures; BuildAnimal writes those in as each pen is
// built.
Zoo_Small_Sprite_Manager* BuildAnimalRecords(GameObject* root) {
    auto* animals = root->AddComponent<Zoo_Small_Sprite_Manager>();
    animals->_lock = "Zoo/Lock/？";
    return animals;
}

// Where the parts of other screens plug in: each adds its builder call here, in the order its
// objects are to be drawn (later parts above earlier ones on the same canvas order).
void BuildZooParts(ZooScene& zoo) {
    BuildZooVisitorPart(zoo);
    BuildZooBookPart(zoo);
    BuildZooChooserPart(zoo);
    BuildZooKanojyoPart(zoo);
    BuildZooSyakinPart(zoo);
    BuildZooKyugoPart(zoo);
    BuildZooSettingsPart(zoo);
    BuildZooReviewPart(zoo);
    BuildZooNewsPart(zoo);
}

}  // namespace

// Covers the whole canvas with black at 150 of 255, about 59 percent. Call it before adding the
// window to the same parent, since later siblings are drawn on top.
engine::Image* AddZooDimming(GameObject* parent, const std::string& name) {
    return AddImage(name, parent, {0, 0}, kCanvasSize, engine::Color::From255(0, 0, 0, 150));
}

void BuildZooScene(engine::Scene& /*scene*/) {
    // An AudioManager that already exists is kept, so building the zoo does not add a second one.
    if (!GameObject::FindObjectOfType<AudioManager>())
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // Lives only while the scene is being built. Components must copy the pointers they need,
    // because a reference to this value would be dangling after the return.
    ZooScene zoo;
    zoo.root = GameObject::Create("Zoo_Manager");
    zoo.animals = BuildAnimalRecords(zoo.root);
    zoo.camera = BuildCamera();
    // Taken once, so the world pages, the strip and the pen loop agree on the number of pages.
    const int count = PageCount();
    BuildWorldPages(zoo, count);

    zoo.canvas = GameObject::Create("Canvas_UI");
    zoo.canvas->AddComponent<engine::RectTransform>();
    zoo.canvas->AddComponent<engine::Canvas>(kZooUiOrder);
    GameObject* strip = BuildStrip(zoo, count);

    // The message box (with the zoo's portraits) and the ad notice over everything else.
    zoo.messageBox = BuildStageMessageBox(GameObject::Create("Character_Message_Manager"));
    zoo.messageBox->_sprite_Image = Portraits();
    zoo.adNotice = BuildAdNotice(GameObject::Create("Ad_Serifu_Mangaer"));

    BuildMap(zoo, strip);
    // The counter must exist before the income part, which copies both the counter and its coin
    // picture.
    zoo.coins = BuildCoinCounter(zoo.canvas, kCounterAt);
    BuildZooMenuPart(zoo);
    // One page is the main menu, so a count of 2 builds area 0 alone and a count of 5 builds areas
    // 0 to 3.
    for (int stg = 0; stg + 1 < count; ++stg)
        BuildZooPenPart(zoo, stg);
    // Runs after the loop because it copies the finished pens and animals.
    BuildZooRiekiPart(zoo);
    BuildZooParts(zoo);
    // Comes after the other parts because it takes the map, the menu and the chooser they leave
    // behind. Without a menu the chooser is passed as null rather than read through a null
    // pointer.
    BuildTutorialPart(zoo.root, {.messageBox = zoo.messageBox,
                                 .coins = zoo.coins,
                                 .map = zoo.map,
                                 .menu = zoo.menu,
                                 .chooser = zoo.menu ? zoo.menu->_tansakuEria_Manager.get() : nullptr});
    BuildGameTestPanel();
}

}  // namespace scenes
