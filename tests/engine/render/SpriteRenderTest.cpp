/*
 * Follows a sprite name on its way to pixels: SpriteLibrary looks for a picture file and otherwise
 * draws a placeholder whose colour and label come from the name. Other tests cover what this rests
 * on: saving and loading textures, nested clips, and a camera that maps world units to the screen.
 * The drawing tests begin a frame or run a small scene, capture it and read single pixels, counted
 * from the lower left. Colours are compared through Near where rounding or shading may change them
 * a little.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/testing/TemporaryAssetDir.h"

namespace engine {
namespace {

// Leaves alpha out, so a test that cares about it must compare it separately. The usual tolerance
// of 0.02 is about five steps of 255.
bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

TEST(PlaceholderTest, EveryNameGetsItsOwnStableColourAndAShortLabel) {
    const std::vector<std::string> names = {"Ice_0",       "Ice_1",    "Ice_2",     "Coin",
                                            "Coin_Bag",    "Onigiri",  "Player",    "Kyugo/Capsule",
                                            "Zoo_Penguin", "Zoo_Seal", "Btn_Close", "Haikei_0"};
    // Two names with the same colour would fall together here and leave the set smaller than the
    // list.
    std::set<std::tuple<float, float, float>> colours;
    for (const std::string& name : names) {
        const Color colour = SpriteLibrary::PlaceholderColor(name);
        EXPECT_EQ(colour, SpriteLibrary::PlaceholderColor(name));
        colours.insert({colour.r, colour.g, colour.b});
    }
    EXPECT_EQ(colours.size(), names.size());
    EXPECT_EQ(SpriteLibrary::PlaceholderLabel("Kyugo/Capsule"), "Capsule");
    // The cut counts characters of the part after the last slash, underscores included.
    EXPECT_EQ(SpriteLibrary::PlaceholderLabel("Encyclopedia_Background"), "Encycloped");
    // Ten characters, never half of one.
    EXPECT_EQ(SpriteLibrary::PlaceholderLabel("冰冻动物园的企鹅和海豹们"), "冰冻动物园的企鹅和海");
}

// A picture file beside the placeholders, in a temporary assets folder.
class SpriteFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The picture lies in a subfolder, so its sprite name has a slash in it: "Zoo/Red".
        std::filesystem::create_directories(assets_.sprites() / "Zoo");
        Texture red(4, 4, Color(1, 0, 0, 1));
        ASSERT_TRUE(red.Save(assets_.sprites() / "Zoo" / "Red.png"));
    }

    // Made together with the fixture, so the folder is there before SetUp writes into it.
    testing::TemporaryAssetDir assets_;
};

TEST_F(SpriteFileTest, AFileWinsOverThePlaceholderAndUnsafeNamesStayPlaceholders) {
    const Texture* file = SpriteLibrary::Get().Find("Zoo/Red");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->width(), 4);
    EXPECT_EQ(SpriteLibrary::Get().Find("Zoo/Blue"), nullptr);
    // A path that steps up is refused for its name, even when it leads down into the sprites
    // again.
    EXPECT_EQ(SpriteLibrary::Get().Find("../sprites/Zoo/Red"), nullptr);
    EXPECT_EQ(SpriteLibrary::Get().Find("/etc/passwd"), nullptr);

    auto renderer = SdlRenderer::Offscreen(100, 100);
    renderer->BeginFrame(Color::black());
    SpriteLibrary::Get().Draw(*renderer, "Zoo/Red", Rect(0, 0, 50, 100), Color::white());
    SpriteLibrary::Get().Draw(*renderer, "Zoo/Blue", Rect(50, 0, 50, 100), Color::white());
    auto shot = renderer->Capture();
    EXPECT_TRUE(Near(shot->GetPixel(25, 50), Color(1, 0, 0)));
    // The point is two pixels from the placeholder's left edge and close to its top, within the
    // border that InkBands below leaves out. The wide tolerance allows for the shade there.
    EXPECT_TRUE(Near(shot->GetPixel(52, 98), SpriteLibrary::PlaceholderColor("Zoo/Blue"), 0.45f));
    EXPECT_FALSE(Near(shot->GetPixel(75, 20), Color::black())) << "the placeholder fills its rectangle";
}

TEST(TextureTest, PngRoundTripKeepsPixelsAndBadDataIsRefused) {
    Texture picture(3, 2, Color::clear());
    picture.SetPixel(0, 0, Color(1, 0, 0, 1));
    picture.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    const auto folder = testing::MakeTemporaryFolder("mirelund-texture-round-trip");
    ASSERT_FALSE(folder.empty());
    const auto file = folder / "round_trip.png";
    ASSERT_TRUE(picture.Save(file));
    auto loaded = Texture::FromFile(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPixel(0, 0), Color(1, 0, 0, 1)) << "(0, 0) is the lower-left pixel";
    EXPECT_TRUE(Near(loaded->GetPixel(2, 1), Color(0, 0, 1)));
    // 0.5 lies between 127/255 and 128/255, so eight bits cannot give it back exactly, unlike the
    // 0 and 1 of the other pixels.
    EXPECT_NEAR(loaded->GetPixel(2, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(loaded->GetPixel(1, 1), Color::clear());
    std::filesystem::remove_all(folder);

    // Starts with the four bytes that open a PNG signature, so the data passes a quick look at its
    // type but cannot be decoded.
    const std::vector<std::uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    EXPECT_EQ(Texture::FromBytes(garbage), nullptr);
    // /proc takes no new files, not even from the superuser, so the save must fail, and it must
    // leave no half-written file either.
    EXPECT_FALSE(picture.Save("/proc/mirelund/forbidden.png"));
    EXPECT_FALSE(std::filesystem::exists("/proc/mirelund/forbidden.png.tmp"));
}

TEST(RendererTest, ClipsNestAndAnEmptyClipHidesEverything) {
    auto renderer = SdlRenderer::Offscreen(100, 100);
    renderer->BeginFrame(Color::black());
    renderer->PushClip(Rect(0, 0, 60, 60));
    // Clips are cut with the one before: 0 to 60 and 40 to 100 leave 40 to 60 on both axes. So
    // (50, 50) turns white while (30, 30) and (70, 70) stay black.
    renderer->PushClip(Rect(40, 40, 60, 60));
    renderer->FillRect(Rect(0, 0, 100, 100), Color::white());
    renderer->PopClip();
    // An empty clip has to hide the fill. If it counted as no clip, the red would cover the white
    // at (50, 50), which the outer clip lets through.
    renderer->PushClip(Rect(90, 0, 0, 10));
    renderer->FillRect(Rect(0, 0, 100, 100), Color(1, 0, 0));
    renderer->PopClip();
    renderer->PopClip();
    auto shot = renderer->Capture();
    EXPECT_EQ(shot->GetPixel(50, 50), Color::white());
    EXPECT_EQ(shot->GetPixel(30, 30), Color::black());
    EXPECT_EQ(shot->GetPixel(70, 70), Color::black());
    EXPECT_EQ(shot->GetPixel(95, 5), Color::black());
}

// Two overlapping sprites under a camera of orthographic size 5 on the 640 x 1136 screen.
TEST(WorldSpriteTest, CameraMapsWorldUnitsAndSortingOrderDecidesWhatIsOnTop) {
    testing::HeadlessGame game(
        {.scene = "World", .registerScenes = [] {
             SceneManager::RegisterScene("World", [](Scene&) {
                 GameObject* eye = GameObject::Create("Main Camera");
                 eye->SetTag("MainCamera");
                 eye->transform().localPosition = {0, 0, -10};
                 eye->AddComponent<Camera>()->backgroundColor = Color::black();
                 GameObject* back = GameObject::Create("Back");
                 back->transform().localPosition = {1, 0, 0};
                 // Both sprites are two units wide around their centre: Back covers x 0 to 2 and
                 // Front 1 to 3. So 1.7 lies in both, 0.3 in Back alone and -0.5 in neither.
                 back->AddComponent<SpriteRenderer>("Back", Vector2(2, 2))->sortingOrder = 1;
                 GameObject* front = GameObject::Create("Front");
                 front->transform().localPosition = {2, 0, 0};
                 front->AddComponent<SpriteRenderer>("Front", Vector2(2, 2))->sortingOrder = 2;
             });
         }});
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The orthographic size is half the visible height, so ten units share 1136 pixels: 113.6 for
    // each unit.
    const float ppu = 1136.0f / 10.0f;
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), ppu);
    const Vector3 at = camera->WorldToScreenPoint({1, 0, 0});
    // The camera looks at the world's origin, which lands in the middle of the screen at (320,
    // 568); one unit to the right is x 433.6.
    EXPECT_FLOAT_EQ(at.x, 320 + ppu);
    EXPECT_FLOAT_EQ(at.y, 568);
    const Vector3 back = camera->ScreenToWorldPoint(at);
    EXPECT_FLOAT_EQ(back.x, 1);

    auto shot = game.Capture();
    ASSERT_NE(shot, nullptr);
    // Holds shot by reference, so after each new capture the same call reads the newest picture.
    // World x 1.7 is column 513. Row 540 is 28 pixels below the middle, well inside sprites that
    // reach one unit up and down.
    const auto pixel = [&](float worldX) {
        return shot->GetPixel(static_cast<int>(320 + worldX * ppu), 540);
    };
    EXPECT_TRUE(Near(pixel(0.3f), SpriteLibrary::PlaceholderColor("Back")));
    EXPECT_TRUE(Near(pixel(1.7f), SpriteLibrary::PlaceholderColor("Front")))
        << "the higher order is drawn over";
    EXPECT_EQ(pixel(-0.5f), Color::black());

    // Below Back's order of 1, so the overlap must change hands although neither object has moved.
    GameObject::Find("Front")->GetComponent<SpriteRenderer>()->sortingOrder = 0;
    shot = game.Capture();
    EXPECT_TRUE(Near(pixel(1.7f), SpriteLibrary::PlaceholderColor("Back")));
    camera->rect = Rect(0, 0, 0.5f, 1);  // the left half only: the sprites sit right of it
    shot = game.Capture();
    EXPECT_EQ(pixel(1.7f), Color::black());
}

TEST(PlaceholderName, GivesThePlaceholderTheColourAskedForAndKeepsTheLabelLast) {
    for (const Color colour :
         {Color::From255(74, 210, 224), Color::From255(255, 0, 0, 128), Color::black()}) {
        const std::string name = SpriteLibrary::PlaceholderName("Ice", colour, "Snow");
        // An exact comparison works because the colours are whole steps of 255, which two hex
        // digits a channel can hold.
        EXPECT_EQ(SpriteLibrary::PlaceholderColor(name), colour) << name;
        EXPECT_EQ(SpriteLibrary::PlaceholderLabel(name), "Snow");
    }
    // Fixes the form of the name: 74, 210 and 224 are 4a, d2 and e0, and the full alpha is ff.
    EXPECT_EQ(SpriteLibrary::PlaceholderName("Ice", Color::From255(74, 210, 224), "Snow"),
              "Ice/#4ad2e0ff/Snow");
    // With six digits the middle part is no colour but a piece of an ordinary name, and the colour
    // is derived from the name as usual.
    EXPECT_NE(SpriteLibrary::PlaceholderColor("Ice/#4ad2e0/Snow"), Color::From255(74, 210, 224))
        << "only the full #rrggbbaa form names a colour";
}

// The rows of a drawn box that hold the label's dark ink, counted as bands of neighbouring rows (one
// band a line), or -1 when anything was drawn outside the box.
int InkBands(const Texture& shot, const Rect& box) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < shot.width(); ++x) {
            const Color seen = shot.GetPixel(x, y);
            const bool inside = x >= box.x && x < box.xMax() && y >= box.y && y < box.yMax();
            if (!inside && !Near(seen, Color::black())) return -1;
            // Inside the outline: the ink is far darker than the light body.
            const bool core = x >= box.x + 4 && x < box.xMax() - 4 && y >= box.y + 4 && y < box.yMax() - 4;
            // The limit is an average of 0.3 a channel. A body of (185, 225, 240) adds up to about
            // 2.5, so it cannot be taken for ink.
            if (core && seen.r + seen.g + seen.b < 0.9f) ink = true;
        }
        // A band is counted where it begins. Lines of text need a row without ink between them to
        // count as two, and a mark that stands clear above its letter would count as a band of its
        // own.
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    return bands;
}

// A label that a screen chose (an animal's name on its ice) is shown whole in every language: a long
// one takes two lines or a smaller size, a single English word is never split, and nothing spills
// out of the box.
TEST(PlaceholderName, AChosenLabelIsShownWholeInsideItsBox) {
    struct Case {
        const char* label;
        int lines;  // 0: some, however the script stacks its marks
    };
    // Leaves a margin of 20 pixels on each side of the 140 x 140 picture, where ink that spills
    // out can be seen.
    const Rect box(20, 20, 100, 100);
    for (const Case& c :
         {Case{"Whale・Dolphin", 2}, Case{"Flamingo", 1}, Case{"Horse", 1}, Case{"Polar bear", 2},
          Case{"鲸鱼、海豚", 2}, Case{"北极熊", 1}, Case{"วาฬและโลมา", 0}, Case{"นกฟลามิงโก", 0}}) {
        SCOPED_TRACE(c.label);
        const std::string name =
            SpriteLibrary::PlaceholderName("Ice/Test", Color::From255(185, 225, 240), c.label);
        // "Whale・Dolphin" has 13 characters, so the ten-character cut for ordinary names must not
        // apply to a label given this way.
        EXPECT_EQ(SpriteLibrary::PlaceholderLabel(name), c.label);
        auto renderer = SdlRenderer::Offscreen(140, 140);
        renderer->BeginFrame(Color::black());
        SpriteLibrary::Get().Draw(*renderer, name, box, Color::white());
        // The captured texture is a temporary that lives until InkBands has returned.
        const int bands = InkBands(*renderer->Capture(), box);
        // A spill gives -1, which fails either check: it equals no line count and is less than 1.
        if (c.lines > 0) {
            EXPECT_EQ(bands, c.lines);
        } else {
            EXPECT_GE(bands, 1) << "the label is drawn";
        }
    }
    // A long name in a small box takes more lines rather than vanish.
    const Rect small(40, 40, 60, 60);
    auto renderer = SdlRenderer::Offscreen(140, 140);
    renderer->BeginFrame(Color::black());
    SpriteLibrary::Get().Draw(
        *renderer,
        SpriteLibrary::PlaceholderName("Zoo3", Color::From255(130, 200, 230), "Dolphin: White and black"),
        small, Color::white());
    // At least three bands, and with the same check nothing outside the 60 x 60 box, since a spill
    // would give -1.
    EXPECT_GE(InkBands(*renderer->Capture(), small), 3);
    // A sprite's own long name still gives a short label.
    EXPECT_EQ(SpriteLibrary::PlaceholderLabel("Ice/Whale_and_Dolphin_Block"), "Whale_and_");
}

}  // namespace
}  // namespace engine
