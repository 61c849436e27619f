#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/Brush.h"
#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "tests/zoo/ZooFixture.h"

namespace zootest {
namespace {

// The colour a player sees of an image: the colour its picture's name carries, else its own.
engine::Color SeenColour(const engine::Image& image) {
    if (const auto named = art::ColourInName(image.sprite)) return art::ui::ToColor(*named);
    return image.color;
}

double Apart(engine::Color a, engine::Color b) {
    return std::abs(art::ui::Lightness(a) - art::ui::Lightness(b));
}

class ZooDialogLookTest : public ZooTest {};

// The answer a question leads to stands out from the card as a button, not as plain text on it
// ("Look", "Pleasant", "Watch"), and its caption reads on its face.
TEST_F(ZooDialogLookTest, ADialogsFirstButtonStandsOutFromItsPanel) {
    Load();
    auto* box = engine::GameObject::FindObjectOfType<Character_Message_Manager>();
    ASSERT_NE(box, nullptr);
    box->Message_Moji_Set("Watch a video?", 0, {"Look", "Do not look"}, map->gameObject(), "Message_None",
                          false,
                          {Character_Message_Manager::kStyleNormal, Character_Message_Manager::kStyleNormal});
    game->Step(2);
    const engine::GameObject* first = engine::GameObject::Find("Btn_Message0");
    const engine::GameObject* panel = engine::GameObject::Find("Message_Panel");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(panel, nullptr);
    const engine::Color face = SeenColour(*first->GetComponent<engine::Image>());
    EXPECT_GE(Apart(face, SeenColour(*panel->GetComponent<engine::Image>())), 0.2);
    const engine::Text* caption = first->GetChild(0)->GetComponent<engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Look");
    EXPECT_GE(Apart(face, caption->color), 0.38);
    // A pill with a pressed look, like every button of the game.
    EXPECT_FALSE(first->GetComponent<engine::Button>()->pressedSprite.empty());
}

}  // namespace
}  // namespace zootest
