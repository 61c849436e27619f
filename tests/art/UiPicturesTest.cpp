#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/Palette.h"
#include "art/Pictures.h"
#include "art/ui/UiPictures.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/Texture.h"

namespace {

using art::ui::ButtonPicture;
using art::ui::ButtonState;
using art::ui::ToColor;

// How many pixels of a painted picture differ from another's, of the same size.
int Differing(const engine::Texture& a, const engine::Texture& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) ++differing;
    return differing;
}

// Every widget of the kit is drawn, and a button's three states tell apart at a glance.
TEST(UiPicturesTest, TheKitsWidgetsAreDrawnAndAButtonsStatesDiffer) {
    art::RegisterPictures();
    engine::PaintedPictures& painted = engine::PaintedPictures::Get();
    const engine::Color face = ToColor(art::palette::kButtonGo);
    const engine::Vector2 size{260, 90};
    std::vector<const engine::Texture*> states;
    for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Unavailable}) {
        const engine::Texture* picture = painted.Find(ButtonPicture(face, state), size);
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->GetPixel(picture->width() / 2, picture->height() / 2).a, 0.9f);
        states.push_back(picture);
    }
    EXPECT_GT(Differing(*states[0], *states[1]), 200);
    EXPECT_GT(Differing(*states[0], *states[2]), 200);
    for (const std::string& name : {art::ui::CardPicture(ToColor(art::palette::kCard)),
                                    art::ui::PlatePicture(ToColor(art::palette::kPlate))}) {
        const engine::Texture* picture = painted.Find(name, {400, 200});
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GT(picture->GetPixel(picture->width() / 2, picture->height() / 2).a, 0.5f) << name;
    }
}

// A caption on a light face is dark, on a dark face white.
TEST(UiPicturesTest, ACaptionsInkReadsOnItsFace) {
    EXPECT_LT(art::ui::Lightness(art::ui::InkOn(ToColor(art::palette::kCard))), 0.4);
    EXPECT_GT(art::ui::Lightness(art::ui::InkOn(ToColor(art::palette::kNight))), 0.9);
}

}  // namespace
